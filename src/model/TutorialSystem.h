#pragma once
#include "model/ModelHost.h"

#include <QHash>
#include <functional>

namespace KelbryDigital {
/// The model's only way to ask about the main game's guided tutorial. Every question goes to the game host, whose
/// default fails as not implemented.
class TutorialSystem {
public:
    static bool IsModuleSectionComplete(const QString& str) {
        return ModelHost::Current().IsModuleSectionComplete(str);
    }
    static bool IsModuleActive(const QString& str);
    static void MarkModuleComplete(const QString& str);
    static void RegisterInterface(void* ob);
    static bool IsModuleComplete(const QString& str);
    static void CheckModule(const std::function<bool()>& withCondition, const QString& moduleName, bool updateSection);
    static void SetLocalisedDictionary(const QString& moduleName, const QHash<QString, QString>& localisedDictionary);

    static inline TutorialSystem* Instance = nullptr;
    int TutorialState = 0;
};

/// Marks the objects that register with the tutorial.
class ITutorial {
public:
    virtual ~ITutorial() = default;
};

namespace Tutorial {
/// One module of the tutorial, by name.
class Module {
public:
    QString Name;
};
} // namespace Tutorial
} // namespace KelbryDigital

using KelbryDigital::TutorialSystem;
