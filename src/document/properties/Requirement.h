#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class CustomScenario;
class Property;

/// A condition on the scenario's settings that decides whether a property or a subsection is shown, or whether a
/// value is written.
struct Requirement {
    enum class Type : std::int32_t {
        Toggle = 0,
        DiseaseLab = 1,
        Disease = 2,
        IsNotDisease = 3,
        Diseases = 4,
        GovActionTypes = 5,
        LanguageLocked = 6,
        NotMainLanguage = 7,
    };

    Type type = Type::Toggle;
    QString id;
    bool isOn = false;
    int val = 0;
    std::vector<int> vals;

    static Requirement ToggleOn(QString id) {
        return Of(Type::Toggle, [&](Requirement& r) { r.id = std::move(id); });
    }
    static Requirement HasDiseaseLab(bool on) {
        return Of(Type::DiseaseLab, [&](Requirement& r) { r.isOn = on; });
    }
    static Requirement Disease(int type) {
        return Of(Type::Disease, [&](Requirement& r) { r.val = type; });
    }
    static Requirement IsNotDisease(int type) {
        return Of(Type::IsNotDisease, [&](Requirement& r) { r.val = type; });
    }
    static Requirement Diseases(std::vector<int> types) {
        return Of(Type::Diseases, [&](Requirement& r) { r.vals = std::move(types); });
    }
    static Requirement GovActionTypes(std::vector<int> types) {
        return Of(Type::GovActionTypes, [&](Requirement& r) { r.vals = std::move(types); });
    }
    static Requirement LanguageLocked() {
        return Of(Type::LanguageLocked, [](Requirement&) {});
    }
    static Requirement NotMainLanguage(QString language) {
        return Of(Type::NotMainLanguage, [&](Requirement& r) { r.id = std::move(language); });
    }

    /// True when every requirement holds; `properties` is where a Toggle requirement finds its toggle (absent
    /// from the list, it holds). A null `reqs` or an empty list holds.
    static bool DoesMatch(const CustomScenario* scenario, const std::vector<Property*>* properties,
                          const std::vector<Requirement>* reqs);
    bool Holds(const CustomScenario* scenario, const std::vector<Property*>* properties) const;

private:
    template <typename F>
    static Requirement Of(Type type, F&& set) {
        Requirement r;
        r.type = type;
        set(r);
        return r;
    }
};
