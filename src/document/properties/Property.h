#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "document/properties/Requirement.h"
#include "platform/Multicast.h"

class CustomScenario;

/// One editable scenario value: its file key, texts, default, visibility and export rules, and the text it is
/// written as. Reading (ImportValue) is silent; every setter is an edit that marks the document dirty.
class Property {
public:
    /// The widget kind; the numbers are those the editor's widget table is keyed by.
    enum class Type : std::int32_t {
        Text = 0,
        Integer = 1,
        Float = 2,
        Icon = 3,
        Toggle = 4,
        Selection = 5,
        DateTime = 6,
        DiseaseList = 7,
        DifficultyList = 8,
        Label = 9,
        BorderStatus = 10,
        AllowedStatus = 11,
        IgnoredStatus = 12,
        NewsPriority = 13,
        HexType = 14,
        Double = 15,
        Long = 16,
        SeaRoute = 17,
        AirRoute = 18,
        TechIcon = 19,
        LongText = 20,
        MainLanguage = 21,
        LanguageEntry = 22,
        DefaultLanguage = 23,
        ActiveAbilityHeader = 24,
        TechList = 25,
        LanguageTagList = 26,
        ActiveAbilityList = 27,
    };
    using CustomImportFunc = std::function<QString(const QString& value)>;
    using CustomExportFunc = std::function<QString()>;

    explicit Property(QString id) : id(std::move(id)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    virtual ~Property() = default;

    /// "[IntegerProperty] x:5".
    QString ToString();
    /// Sets the type code and puts the value to its default.
    virtual void Init() = 0;
    virtual void SetToDefault() {}
    virtual void ImportValue(const QString& value) = 0;
    virtual void SetEnabled(bool enabled);
    virtual void SetValue(const QString& value) = 0;
    virtual QString GetValue() const = 0;
    /// The file text of the value. `isSave` is true while a save writes the folder.
    virtual QString GenerateExportValue(bool isSave) = 0;
    virtual std::unique_ptr<Property> Clone() const = 0;
    virtual void OnDisable() {}
    virtual const char* ClassName() const = 0;

    /// customExport when set, else GenerateExportValue: the one way a file text is taken.
    QString GetExportValue(bool isSave);
    /// Marks the owning document dirty, then raises onChanged. Every setter ends here; ImportValue never does.
    void OnUpdated();

    [[nodiscard]] Subscription AddOnChanged(std::function<void(Property*)> handler) {
        return Lazy(onChanged).Add(std::move(handler));
    }
    [[nodiscard]] Subscription AddOnEnableChanged(std::function<void(Property*)> handler) {
        return Lazy(onEnableChanged).Add(std::move(handler));
    }
    bool IsEnabled() const { return isEnabled; }

    CustomScenario* scenario = nullptr;
    Type type = Type::Text;
    QString id;
    bool isShow = true;
    bool isExport = true;
    std::vector<Requirement> showRequirements;
    std::vector<Requirement> exportRequirements;
    QString textId;
    QString helpId;
    CustomImportFunc customImport;
    CustomExportFunc customExport;

protected:
    /// Copies type, id, isShow and customExport into a clone.
    void PopulateClone(Property& clone) const;

private:
    // Made on first subscription: most of the many thousand properties of a scenario never get one.
    static Multicast<Property*>& Lazy(std::unique_ptr<Multicast<Property*>>& event) {
        if (!event)
            event = std::make_unique<Multicast<Property*>>();
        return *event;
    }
    std::unique_ptr<Multicast<Property*>> onChanged;
    std::unique_ptr<Multicast<Property*>> onEnableChanged;
    bool isEnabled = false;
};
