import QtQuick
import Quillmere

// The look of a category header in the variable browser: the kit's row in bold, with a chevron that turns down
// while the category is open.
ListRow {
    id: row

    property bool open: false

    label.bold: true
    label.anchors.leftMargin: Theme.unit * 7

    Icon {
        x: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-right"
        rotation: row.open ? 90 : 0
        size: 22
        color: Theme.accent
    }
}
