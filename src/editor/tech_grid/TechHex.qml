import QtQuick
import Quillmere

// The look of a hex tile, which paints itself: its size and the name that assistive tools read.
Item {
    property int hexId

    implicitWidth: 110
    implicitHeight: 96
    anchors.fill: parent
    Accessible.role: Accessible.Button
    Accessible.name: "Hex " + hexId
}
