#pragma once
#include "model/vocabulary/DataListMembers.h"

#include <QStringList>
#include <map>

/// Fills plain objects from data lists: sectioned, indented text of "name:value" lines whose snake-case names turn
/// into the camel-case members of the object and whose values convert to each member's declared type.
class DataImporter {
public:
    DataImporter() = delete;

    /// The keyed reader: one new T for each entry line of the section, stored under the entry's key (a later entry
    /// replaces an earlier one), its members set from the parameter lines below it. `order`, when given, receives
    /// the keys in the order of the list, each where it first occurs.
    template <typename T>
    static void UnserializeDataHash(std::map<QString, T>& hash, const QString& txt, const QString& sectionName,
                                    bool quiet, QStringList* order = nullptr) {
        ReadEntries(
            txt, sectionName, quiet,
            [&hash, order](const QString& key) -> std::unique_ptr<datalist::Target> {
                auto [it, added] = hash.insert_or_assign(key, T());
                if (added && order)
                    order->append(key);
                return std::make_unique<Bound<T>>(it->second);
            },
            T::DataListFields().FullName());
    }

    /// The single-object reader: the lines of the section set members of `ob`.
    template <typename T>
    static void UnserializeData(T& ob, const QString& txt, const QString& sectionName, bool quiet) {
        Bound<T> target(ob);
        ReadObject(target, txt, sectionName, quiet);
    }

    /// True for "1" and "true", false for "0" and "false", in any case; false with a warning for anything else.
    static bool ParseBool(const QString& data);
    /// Snake case to camel case: "outcome_toggle_description" gives "outcomeToggleDescription".
    static QString ConvertParameterName(const QString& param);

private:
    template <typename T>
    class Bound : public datalist::Target {
    public:
        explicit Bound(T& object) : object(object) {}
        QString FullTypeName() const override { return T::DataListFields().FullName(); }
        QString ShortTypeName() const override { return T::DataListFields().ShortName(); }
        const datalist::Member* Find(const QString& name) const override { return T::DataListFields().Find(name); }
        void Set(const datalist::Member& member, const datalist::Value& value) override {
            T::DataListFields().Set(object, member, value);
        }

    private:
        T& object;
    };

    static void ReadEntries(const QString& txt, const QString& sectionName, bool quiet,
                            const std::function<std::unique_ptr<datalist::Target>(const QString&)>& newEntry,
                            const QString& typeName);
    static void ReadObject(datalist::Target& target, const QString& txt, const QString& sectionName, bool quiet);
};
