import QtQuick
import Quillmere

// A flickable list that takes the wheel, shows a scroll indicator, and says so when it is empty. Rows go in
// `holder`, a column as wide as the list.
Item {
    id: frame

    property alias holder: column
    property alias emptyTag: empty.tag
    property alias contentY: view.contentY
    default property alias rows: column.data

    clip: true

    Flickable {
        id: view

        anchors.fill: parent
        anchors.rightMargin: Theme.unit * 2
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: view.width
        }
    }
    ScrollSign {
        view: view
        gap: Theme.unit * 1.5
    }
    Label {
        id: empty

        anchors.centerIn: parent
        width: parent.width - Theme.unit * 4
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        bestFit: false
        visible: column.children.length === 0 && shownText !== ""
        color: Theme.inkFaint
    }
}
