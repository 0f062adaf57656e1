/*
 * Turns one-line text commands into input for the offscreen app and reports each outcome as a
 * bool, with the reason for a failure in `error`. Run splits off the first word, clears `error`
 * and carries the command out. Unless a branch has returned early, it then settles the stage, so
 * that the next command finds the app at rest. The text of a tap or a drag end is read as a point
 * first and only then looked up as a control; both ways end in window coordinates. Boot comes
 * first, since it starts the app that the commands act on.
 */
#include "support/Driver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>

#include <optional>

// Members are built in the order the class declares them, so the host exists before the root is
// handed its address, and the root is destroyed before the host it points to.
Driver::Driver(QSize size) : stage(size) {}

bool Driver::Boot() {
    root.Start();
    return stage.Settle(6000);
}

QQuickItem* Driver::Focused() {
    return stage.Surface().activeFocusItem();
}

namespace {
// "X,Y" in window pixels, as the monkey writes the points it taps and drags between.
std::optional<QPointF> Point(const QString& text) {
    // The anchors make the whole text count: "640,-20" is the point (640, -20), while "640, 20"
    // with a space is no point and is looked up as a control.
    static const QRegularExpression form(QStringLiteral("^(-?\\d+),(-?\\d+)$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPointF(match.captured(1).toInt(), match.captured(2).toInt());
}
} // namespace

QQuickItem* Driver::Target(const QString& target) {
    // "#N" is the Nth control that `list` shows, counting from 0.
    if (target.startsWith(u'#')) {
        bool ok = false;
        // "#3" gives index 3, while "#" or "#x" leaves `ok` false. A negative index is turned away
        // before the cast to size_t. The controls are read anew here, so a number holds only as
        // long as the screen that `list` described.
        const qsizetype index = target.mid(1).toLongLong(&ok);
        const auto controls = stage.Controls();
        return ok && index >= 0 && index < qsizetype(controls.size()) ? controls[size_t(index)] : nullptr;
    }
    return stage.Find(target);
}

bool Driver::TapTarget(const QString& target) {
    if (const auto point = Point(target)) {
        stage.TapAt(*point);
        return true;
    }
    QQuickItem* item = Target(target);
    if (!item) {
        error = QStringLiteral("nothing to tap for ") + target;
        return false;
    }
    return TapItem(item);
}

bool Driver::TapItem(QQuickItem* item) {
    // A control inside a list is brought into view before it is tapped, once the lists have laid out their rows.
    stage.Shot();
    // Climbs from the control to the nearest enclosing flickable and moves that one only.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable")) {
            // Measured in the content item, the place does not change as the list scrolls and can
            // be compared with contentX and contentY directly.
            const QPointF inContent = item->mapToItem(up->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
            struct Axis {
                const char* position;
                const char* extent;
                double view, start, length;
            };
            for (const Axis& axis : {Axis{"contentY", "contentHeight", up->height(), inContent.y(), item->height()},
                                     Axis{"contentX", "contentWidth", up->width(), inContent.x(), item->width()}}) {
                const double shown = up->property(axis.position).toDouble();
                // A control that is only partly hidden is scrolled too.
                if (axis.start < shown || axis.start + axis.length > shown + axis.view) {
                    // With a view of 300, a content of 1000 and a 40 high row at 600, `most` is
                    // 700 and the list moves to 500, which puts the row 100 below the top edge. A
                    // row at 950 would ask for 850 and gets 700. Content shorter than the view
                    // gives 0, because std::clamp needs a lower bound that is not above the upper
                    // one.
                    const double most = std::max(0.0, up->property(axis.extent).toDouble() - axis.view);
                    up->setProperty(axis.position, std::clamp(axis.start - axis.view / 3, 0.0, most));
                }
            }
            break;
        }
    // Taken after the scrolling, which has moved the control within the window.
    const QPointF centre = item->mapToScene(item->boundingRect().center());
    if (!QRect(QPoint(), stage.Surface().size()).contains(centre.toPoint())) {
        error = Stage::Shown(item) + QStringLiteral(" lies outside the window, where no scrolling brings it");
        return false;
    }
    stage.Tap(item);
    return true;
}

QString Driver::Scene() {
    Window* top = stage.Top();
    QString scene = QStringLiteral("the top window is ") + (top ? top->ClassName() : QStringLiteral("none"));
    for (Window* window : stage.Manager().GetCurrentWindows())
        scene += QStringLiteral(", over ") + window->ClassName();
    // What a box says, so that a script can tell a right message from a wrong one.
    QStringList texts;
    for (QQuickItem* item : stage.Controls())
        if (item->property("operation").toString().isEmpty() && !item->property("multiline").isValid())
            texts << item->property("shownText").toString();
    // Empty texts would leave bare separators in the joined line; simplified() then folds line
    // breaks, so the description stays on one line.
    texts.removeAll(QString());
    if (!texts.isEmpty())
        scene += QStringLiteral("; it shows: ") + texts.join(QStringLiteral(" | ")).simplified();
    return scene;
}

bool Driver::Run(const QString& line, QTextStream& out) {
    const QString command = line.section(u' ', 0, 0);
    const QString argument = line.section(u' ', 1).trimmed();
    error.clear();
    bool ok = true;
    if (command.isEmpty() || command.startsWith(u'#')) {
        return true;
    } else if (command == u"tap") {
        ok = TapTarget(argument);
    } else if (command == u"type") {
        QQuickItem* field = Focused();
        // Calling setProperty on an item that declares no text would just attach a dynamic
        // property and change nothing on screen, so the declared property is looked for first.
        if (!field || field->metaObject()->indexOfProperty("text") < 0) {
            error = QStringLiteral("no field has the focus");
            return false;
        }
        // Emptying the field first makes `type` replace the old text; without an argument it
        // simply clears the field.
        field->setProperty("text", QString());
        for (const QChar character : argument) {
            // The key code is 0 and the character travels as the event's text. sendEvent delivers
            // before it returns, so the events can live on the stack.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(&stage.Surface(), &press);
            QCoreApplication::sendEvent(&stage.Surface(), &release);
        }
    } else if (command == u"key") {
        const QKeySequence sequence = QKeySequence::fromString(argument);
        if (sequence.isEmpty()) {
            error = QStringLiteral("unknown key ") + argument;
            return false;
        }
        const QKeyCombination combination = sequence[0];
        stage.Key(combination.key(), combination.keyboardModifiers());
    } else if (command == u"drag") {
        const QStringList ends = argument.split(QStringLiteral("->"));
        std::optional<QPointF> points[2];
        // Unless the argument splits into precisely two ends, the loop does not run and both
        // points stay empty, which leads to the same error as an end that was not found. In "10,20
        // -> #3" the first end is a point and the second the centre of a control, taken where it
        // stands, without scrolling.
        for (int i = 0; i < 2 && ends.size() == 2; ++i) {
            points[i] = Point(ends[i].trimmed());
            if (QQuickItem* item = points[i] ? nullptr : Target(ends[i].trimmed()))
                points[i] = item->mapToScene(item->boundingRect().center());
        }
        if (!points[0] || !points[1]) {
            error = QStringLiteral("drag needs two visible controls or points: ") + argument;
            return false;
        }
        stage.Drag(*points[0], *points[1]);
    } else if (command == u"wait") {
        stage.Time().Pass(argument.toDouble());
    } else if (command == u"pause") {
        // Real time, for replies of a service on this machine: the test clock stands still meanwhile.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < argument.toInt()) {
            // Short slices let network events in, and settling after each lets the app act on what
            // came. That result is ignored, as the settle at the end of Run decides.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            stage.Settle(10);
        }
    } else if (command == u"open") {
        // As an archive named on the command line or opened from outside arrives.
        root.OpenArchive(argument);
    } else if (command == u"size") {
        const QStringList sides = argument.split(u'x');
        // Malformed text needs no check of its own: "1600" gives an invalid size of -1 by -1, and
        // "1600x" a height of 0, both below the minimum.
        const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
        if (size.width() < 320 || size.height() < 240) {
            error = QStringLiteral("the size is WIDTHxHEIGHT, as 1600x720: ") + argument;
            return false;
        }
        stage.Resize(size);
    } else if (command == u"pick") {
        host.picks.push_back(argument);
    } else if (command == u"window") {
        Window* top = stage.Top();
        if (!top || top->ClassName() != argument) {
            error = Scene();
            return false;
        }
    } else if (command == u"see") {
        if (!stage.Find(argument)) {
            error = QStringLiteral("nothing shows ") + argument + QStringLiteral("; ") + Scene();
            return false;
        }
    } else if (command == u"list") {
        Window* top = stage.Top();
        out << "window " << (top ? top->ClassName() : QStringLiteral("none")) << '\n';
        for (QQuickItem* item : stage.Controls()) {
            const QString operation = item->property("operation").toString();
            if (Stage::IsField(item))
                out << "  field " << Stage::Shown(item) << " (" << item->property("placeholder").toString() << ")\n";
            else if (operation.isEmpty())
                out << "  text " << item->property("shownText").toString() << '\n';
            else
                out << "  tap " << operation << '\n';
        }
    } else if (command == u"shot") {
        // Settled first, so that the picture shows the finished state; the image format follows
        // from the file's extension.
        stage.Settle();
        ok = stage.Shot().save(argument);
        if (!ok)
            error = QStringLiteral("could not write ") + argument;
    } else {
        error = QStringLiteral("unknown command ") + command;
        return false;
    }
    // Skipped after a failure, so that `error` keeps the first reason.
    if (ok && !stage.Settle()) {
        error = QStringLiteral("the app did not settle");
        return false;
    }
    return ok;
}
