#pragma once
#include <QQuickItem>

/// A one-time repair of a text input's clipping: the input item named "MainInput" beside this one clips its text
/// itself instead of its text area doing it, which lets the caret show at the edges. Runs once `updateMasks` is
/// set, then removes itself.
class RemoveMask : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool updateMasks READ UpdateMasks WRITE SetUpdateMasks)

public:
    explicit RemoveMask(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    bool UpdateMasks() const { return updateMasks; }
    void SetUpdateMasks(bool value);

protected:
    void componentComplete() override;

private:
    void Run();

    bool updateMasks = false;
    bool done = false;
};
