import QtQuick
import Quillmere

TechHex {
    width: 110
    height: 96
    baseColor: Theme.raised
    selectedColor: Theme.accent
    labelColor: Theme.inkFaint
    fontFamily: Theme.fontFamily
    Accessible.role: Accessible.Button
    Accessible.name: "Hex " + id
}
