#include "support/Driver.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

Driver::Driver(QSize size) : stage(size) {}

bool Driver::Boot() {
    root.Start();
    return stage.Settle(6000);
}

QQuickItem* Driver::Focused() {
    return stage.Surface().activeFocusItem();
}

bool Driver::TapTarget(const QString& target) {
    QQuickItem* item = stage.Find(target);
    if (!item) {
        error = QStringLiteral("nothing to tap for ") + target;
        return false;
    }
    // A control inside a list is brought into view before it is tapped.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable")) {
            const QPointF inContent = item->mapToItem(up->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
            const double viewHeight = up->height();
            const double y = up->property("contentY").toDouble();
            if (inContent.y() < y || inContent.y() + item->height() > y + viewHeight) {
                const double maxY = std::max(0.0, up->property("contentHeight").toDouble() - viewHeight);
                up->setProperty("contentY", std::clamp(inContent.y() - viewHeight / 3, 0.0, maxY));
            }
            break;
        }
    stage.Tap(item);
    return true;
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
        if (!field || !field->metaObject()->indexOfProperty("text")) {
            error = QStringLiteral("no field has the focus");
            return false;
        }
        field->setProperty("text", QString());
        for (const QChar character : argument) {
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
        QQuickItem* from = ends.size() == 2 ? stage.Find(ends[0].trimmed()) : nullptr;
        QQuickItem* to = ends.size() == 2 ? stage.Find(ends[1].trimmed()) : nullptr;
        if (!from || !to) {
            error = QStringLiteral("drag needs two visible controls: ") + argument;
            return false;
        }
        stage.Drag(from->mapToScene(from->boundingRect().center()), to->mapToScene(to->boundingRect().center()));
    } else if (command == u"wait") {
        stage.Time().Pass(argument.toDouble());
    } else if (command == u"open") {
        // As an archive named on the command line or opened from outside arrives.
        root.OpenArchive(argument);
    } else if (command == u"pick") {
        host.picks.push_back(argument);
    } else if (command == u"window") {
        Window* top = stage.Top();
        if (!top || top->ClassName() != argument) {
            error = QStringLiteral("the top window is ") + (top ? top->ClassName() : QStringLiteral("none"));
            for (Window* window : stage.Manager().GetCurrentWindows())
                error += QStringLiteral(", over ") + window->ClassName();
            return false;
        }
    } else if (command == u"see") {
        if (!stage.Find(argument)) {
            error = QStringLiteral("nothing shows ") + argument;
            return false;
        }
    } else if (command == u"list") {
        Window* top = stage.Top();
        out << "window " << (top ? top->ClassName() : QStringLiteral("none")) << '\n';
        for (QQuickItem* item : stage.Controls()) {
            const QString operation = item->property("operation").toString();
            if (item->property("multiline").isValid())
                out << "  field " << item->property("text").toString() << " ("
                    << item->property("placeholder").toString() << ")\n";
            else if (operation.isEmpty())
                out << "  text " << item->property("shownText").toString() << '\n';
            else
                out << "  tap " << operation << '\n';
        }
    } else if (command == u"shot") {
        stage.Settle();
        ok = stage.Shot().save(argument);
        if (!ok)
            error = QStringLiteral("could not write ") + argument;
    } else {
        error = QStringLiteral("unknown command ") + command;
        return false;
    }
    if (ok && !stage.Settle()) {
        error = QStringLiteral("the app did not settle");
        return false;
    }
    return ok;
}
