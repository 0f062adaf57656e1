#pragma once
#include <QPointer>
#include <QQuickItem>

class HostActivity;

/// A developer's check of the hand-offs to the host: it writes a tiny scenario, zips it, and asks the host to start
/// the main game's test build on it, or to share a text. No screen of the app uses it.
class Test : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* testScroll1 MEMBER testScroll1)
    Q_PROPERTY(QQuickItem* testScroll2 MEMBER testScroll2)

public:
    explicit Test(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    Q_INVOKABLE void TestScenario1() { TestScenario(QStringLiteral("Scenario1")); }
    Q_INVOKABLE void TestScenario2() { TestScenario(QStringLiteral("Scenario2")); }
    Q_INVOKABLE void ShareText();
    Q_INVOKABLE void ShowTestScroll1();
    Q_INVOKABLE void ShowTestScroll2();

    /// Gives whether the host started the game.
    bool TestScenario(const QString& name);

protected:
    void componentComplete() override;

private:
    QQuickItem* testScroll1 = nullptr;
    QQuickItem* testScroll2 = nullptr;
    HostActivity* currentActivity = nullptr;
};
