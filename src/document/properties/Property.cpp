/*
 * Holds what the property classes share: export, change notice and cloning.
 */
#include "document/properties/Property.h"
#include "document/CustomScenario.h"

QString Property::ToString() {
    return u'[' + QString::fromLatin1(ClassName()) + QStringLiteral("] ") + id + u':' + GetExportValue(true);
}

void Property::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (onEnableChanged)
        onEnableChanged->Raise(this);
}

QString Property::GetExportValue(bool isSave) {
    // A customExport replaces the class's own export entirely, including an icon's hand-over of
    // its picture.
    return customExport ? customExport() : GenerateExportValue(isSave);
}

void Property::OnUpdated() {
    // Marked dirty first, so listeners already see the changed state.
    if (scenario)
        scenario->SetDirty();
    if (onChanged)
        onChanged->Raise(this);
}

void Property::PopulateClone(Property& clone) const {
    // Values, scenario and listeners are left to the caller.
    clone.type = type;
    clone.id = id;
    clone.isShow = isShow;
    clone.customExport = customExport;
}
