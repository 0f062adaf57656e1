/*
 * Builds the active ability records, keeps them in three lists by family, and reads and writes
 * them as the "AA:" text. The steps depend on their order: CustomImport in master mode fills the
 * static lists that all labs share, Init clones those into a lab, and a later Import replaces the
 * clones whose ids the text names. FamilyOf picks the list from the id alone, for masters and for
 * a scenario's text alike. The getters hand out plain pointers to records that the lists own, so a
 * pointer goes stale once an import replaces its record or Init clears the list.
 */
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "platform/Log.h"
#include "shell/text/CExtraUtils.h"

using namespace schema;

ActiveAbilitiesLab::List ActiveAbilitiesLab::masterFendorActiveAbilities;
ActiveAbilitiesLab::List ActiveAbilitiesLab::masterGrevikActiveAbilities;
ActiveAbilitiesLab::List ActiveAbilitiesLab::masterVampireActiveAbilities;

ActiveAbilityData::ActiveAbilityData(CustomScenario* owner) {
    scenario = owner;
    // The keys double as the entry names that CustomImport looks up. After renaming one here,
    // existing text with the old key no longer matches: the entry is logged and its value is lost.
    Build({Section("All_Props", {
                                    Make<ActiveAbilityHeaderProperty>("aa_header").NoExport(),
                                    Text("id").Hidden().NoExport(),
                                    Text("aa_title").Title("UI_Disease_AA_Name").Help("Help_Disease_AA_Name").Limit(30),
                                    Integer("aa_cost").Title("UI_Disease_AA_Cost").Help("Help_Disease_AA_Cost"),
                                    LongText("aa_description")
                                        .Title("UI_Disease_AA_Description")
                                        .Help("Help_Disease_AA_Description")
                                        .Limit(200),
                                    Text("aa_graphic").Hidden(),
                                    Text("aa_description_pc").Hidden(),
                                    Text("aa_graphic_pc").Hidden(),
                                    Text("aa_normal_pc").Hidden(),
                                    Text("aa_hover_pc").Hidden(),
                                    Text("aa_clicked_pc").Hidden(),
                                    Text("aa_disabled_pc").Hidden(),
                                    Text("aa_key_pc").Hidden(),
                                })});
    // The header is a label, whose Init turns writing off; it is never written either way.
    header = FindProperty<ActiveAbilityHeaderProperty>("aa_header");
    // These point at properties of this very record, so a copy has to be built anew and then given
    // the values, as Clone does.
    id = FindProperty<TextProperty>("id");
    title = FindProperty<TextProperty>("aa_title");
    cost = FindProperty<IntegerProperty>("aa_cost");
    description = FindProperty<LongTextProperty>("aa_description");
}

// With a null owner the copy keeps this record's scenario, which is null for a master; Init
// therefore passes its own owner.
std::unique_ptr<ActiveAbilityData> ActiveAbilityData::Clone(CustomScenario* owner) {
    auto copy = std::make_unique<ActiveAbilityData>(owner ? owner : scenario);
    copy->CopyValuesFrom(*this, true);
    return copy;
}

// The comparison is exact and any other id counts as Vampire, so "move" gives Fendor but "Move"
// gives Vampire. For a scenario's text, CustomImport then searches the Vampire list and drops the
// item if the id is not there.
ActiveAbilityData::Family ActiveAbilityData::FamilyOf(const QString& id) {
    if (id == u"reanimate" || id == u"zombie_horde")
        return Family::Grevik;
    if (id == u"create_colony" || id == u"move" || id == u"rampage")
        return Family::Fendor;
    return Family::Vampire;
}

// The masters must be loaded before this runs. With empty master lists the lab stays empty too,
// and a later Import, which only replaces abilities already present, would drop every one it
// reads.
void ActiveAbilitiesLab::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::ActiveAbilitiesLab;
    for (auto family :
         {ActiveAbilityData::Family::Grevik, ActiveAbilityData::Family::Fendor, ActiveAbilityData::Family::Vampire}) {
        auto& list = ListOf(family);
        // Without this, a second Init would add another set of clones behind the first.
        list.clear();
        // A copy of a master ability belongs to the scenario that receives it.
        for (const auto& master : MasterOf(family))
            list.push_back(master->Clone(owner));
    }
}

ActiveAbilitiesLab::List& ActiveAbilitiesLab::ListOf(ActiveAbilityData::Family family) {
    switch (family) {
    case ActiveAbilityData::Family::Grevik:
        return grevikActiveAbilities;
    case ActiveAbilityData::Family::Fendor:
        return fendorActiveAbilities;
    default:
        return vampireActiveAbilities;
    }
}

ActiveAbilitiesLab::List& ActiveAbilitiesLab::MasterOf(ActiveAbilityData::Family family) {
    switch (family) {
    case ActiveAbilityData::Family::Grevik:
        return masterGrevikActiveAbilities;
    case ActiveAbilityData::Family::Fendor:
        return masterFendorActiveAbilities;
    default:
        return masterVampireActiveAbilities;
    }
}

// Writes Fendor, Grevik, Vampire, unlike the getters, which start with Grevik. Reading back does
// not depend on the order, since each item finds its list by id. With empty lists the result is
// just the "AA:" line.
QString ActiveAbilitiesLab::Export() {
    QString out = QStringLiteral("AA:\n");
    for (const List* list : {&fendorActiveAbilities, &grevikActiveAbilities, &vampireActiveAbilities})
        for (const auto& ability : *list) {
            // The id is the heading of the item, while the schema marks it NoExport as an entry.
            out += u' ' + ability->id->GetExportValue(true) + QStringLiteral(":\n");
            out += ability->ExportEntries(QStringLiteral("  "), true, false, false);
            out += u'\n';
        }
    return out;
}

// Goes through the text line by line, with `newItem` telling whether the next entry is an
// ability's id or one of its properties. For "AA:", "move:", "aa_cost:5" the first line opens the
// section, the second makes a record and puts it in the Fendor list, and the third sets the cost
// of that record. Entries before "AA" are passed over.
void ActiveAbilitiesLab::CustomImport(const QString& content, ActiveAbilitiesLab* lab, bool isMaster) {
    QString section;
    ActiveAbilityData* current = nullptr;
    // Owns an ability that has no place in the lab, so that `current` stays valid while the rest
    // of its entries are read.
    std::unique_ptr<ActiveAbilityData> dropped;
    bool newItem = false;
    CustomScenario* owner = lab ? lab->scenario : nullptr;
    for (const auto& line : CExtraUtils::GetLines(content)) {
        if (line.startsWith(u'#'))
            continue;
        labtext::Entry entry;
        if (!labtext::SplitEntry(line, entry)) {
            // A line that is no entry ends the ability, and the next entry is taken as an id.
            // Without such a line between two items, the second id would be looked up as a
            // property of the first.
            if (section == u"AA") {
                current = nullptr;
                newItem = true;
            }
            continue;
        }
        if (section != u"AA") {
            if (entry.key == u"AA") {
                section = entry.key;
                newItem = true;
            }
            continue;
        }
        if (newItem) {
            auto ability = std::make_unique<ActiveAbilityData>(isMaster ? nullptr : owner);
            ability->id->ImportValue(entry.key);
            current = ability.get();
            const auto family = ActiveAbilityData::FamilyOf(entry.key);
            if (isMaster) {
                // Masters are appended with no check for the id, so loading the same text twice
                // doubles them.
                MasterOf(family).push_back(std::move(ability));
            } else if (lab) {
                auto& list = lab->ListOf(family);
                // The record is replaced whole, not merged: a property that the text leaves out
                // has the value of a freshly built record, not the one cloned from the master. The
                // search runs from the back, so the last of equal ids is the one replaced.
                auto it =
                    std::find_if(list.rbegin(), list.rend(), [&](const auto& a) { return a->id->value == entry.key; });
                if (it != list.rend())
                    *it = std::move(ability);
                else
                    dropped = std::move(ability); // read to the end of its item, then dropped
            }
            newItem = false;
            continue;
        }
        if (!current)
            continue;
        if (auto* prop = current->FindProperty<Property>(entry.key))
            prop->ImportValue(entry.value);
        else
            qCWarning(logDocument).noquote()
                << "Couldn't find AA[" + current->id->ToString() + "] property -  " + entry.key + u':' + entry.value;
        newItem = false;
    }
    // Comes after the loop, when the replaced records are gone and the lists are final. A scenario
    // whose disease lab does not exist yet is skipped.
    if (!isMaster && owner && owner->diseaseLab)
        owner->diseaseLab->RefreshAA();
}

std::vector<ActiveAbilityData*> ActiveAbilitiesLab::GetMasterAllActiveAbilities() {
    std::vector<ActiveAbilityData*> all;
    for (const List* list : {&masterGrevikActiveAbilities, &masterFendorActiveAbilities, &masterVampireActiveAbilities})
        for (const auto& a : *list)
            all.push_back(a.get());
    return all;
}

std::vector<ActiveAbilityData*> ActiveAbilitiesLab::GetAllActiveAbilities() const {
    std::vector<ActiveAbilityData*> all;
    for (const List* list : {&grevikActiveAbilities, &fendorActiveAbilities, &vampireActiveAbilities})
        for (const auto& a : *list)
            all.push_back(a.get());
    return all;
}

std::vector<ActiveAbilityData*> ActiveAbilitiesLab::GetAllActiveAbilities(const ActiveAbilitiesLab* lab) {
    return lab ? lab->GetAllActiveAbilities() : GetMasterAllActiveAbilities();
}

// A null lab gives the masters of all families, whatever the type. With a lab, FENDOR_FLU, GREVIK
// and VAMPIRE give their own list and any other type gives an empty result.
std::vector<ActiveAbilityData*> ActiveAbilitiesLab::GetActiveAbilities(const ActiveAbilitiesLab* lab,
                                                                       DiseaseType type) {
    if (!lab)
        return GetMasterAllActiveAbilities();
    const List* list = type == DiseaseType::VAMPIRE      ? &lab->vampireActiveAbilities
                       : type == DiseaseType::FENDOR_FLU ? &lab->fendorActiveAbilities
                       : type == DiseaseType::GREVIK     ? &lab->grevikActiveAbilities
                                                         : nullptr;
    std::vector<ActiveAbilityData*> out;
    if (list)
        for (const auto& a : *list)
            out.push_back(a.get());
    return out;
}

// Returns the first exact match in Grevik, Fendor, Vampire order, or null for an empty or unknown
// id.
ActiveAbilityData* ActiveAbilitiesLab::GetActiveAbilityById(const QString& wanted) const {
    if (wanted.isEmpty())
        return nullptr;
    const auto all = GetAllActiveAbilities();
    qCDebug(logDocument).noquote() << "__________id:" + wanted + ", GetAllActiveAbilities():" << all.size();
    for (auto* a : all)
        if (a->id->value == wanted)
            return a;
    return nullptr;
}

// A null lab finds nothing here; it does not fall back to the masters as GetAllActiveAbilities
// does.
ActiveAbilityData* ActiveAbilitiesLab::GetActiveAbilityById(const ActiveAbilitiesLab* lab, const QString& wanted) {
    return lab ? lab->GetActiveAbilityById(wanted) : nullptr;
}
