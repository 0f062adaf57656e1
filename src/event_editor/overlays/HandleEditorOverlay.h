#pragma once
#include "event_editor/syntax/EventNode.h"
#include "shell/windows/QuillmereWindow.h"

#include <functional>

/// What an overlay that edits one handle's tree is opened with: the tree as it stands, the handle's label for the
/// title, and where the finished tree goes. Only OK calls `onApply`; closing otherwise leaves the handle alone.
struct HandleEditor_WindowParams : WindowParams {
    EventNode tree;
    QString label;
    std::function<void(const EventNode&)> onApply;
};

/// The base of the overlays that edit one handle's syntax tree. OK is offered only while the tree being built is
/// complete, and hands it to the opener once; cancelling hands nothing back.
class HandleEditorOverlay : public QuillmereWindow {
    Q_OBJECT
    Q_PROPERTY(QString titleTypeTag MEMBER titleTypeTag)
    Q_PROPERTY(QString titleActionTag MEMBER titleActionTag)
    Q_PROPERTY(QString heading READ Heading NOTIFY treeChanged)
    Q_PROPERTY(bool canApply READ CanApply NOTIFY treeChanged)

public:
    using QuillmereWindow::QuillmereWindow;

    virtual EventNode SyntaxTree() const = 0;
    virtual void SetSyntaxTree(const EventNode& tree) = 0;
    /// Whether OK may hand the tree back: no slot of it is left empty.
    virtual bool CanApply() const { return SyntaxTree().Valid(); }
    /// "Type 2.b - action", or the type alone when the handle has no label or the overlay no action.
    QString Heading() const;

    Q_INVOKABLE virtual void ClickedApply();
    Q_INVOKABLE virtual void ClickedClose();
    /// The box holds an edit of the tree until OK or Cancel says what becomes of it, so the back key does nothing.
    void NavigateBack() override {}
    void Refresh() override { TreeChanged(); }

Q_SIGNALS:
    void treeChanged();

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
    /// Runs once the handle's tree is loaded, before the overlay animates in.
    virtual void Initialise() {}
    /// Subclasses call it after each change, so that OK and the title follow.
    void TreeChanged() { Q_EMIT treeChanged(); }
    bool IsClosing() const { return closing; }

    QString titleTypeTag;
    QString titleActionTag;

private:
    std::shared_ptr<HandleEditor_WindowParams> editorParams;
    bool closing = false;
};
