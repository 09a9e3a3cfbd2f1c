import QtQuick
import App

// "New Update": every new book.
DaftarBuku {
    objectName: "EBookBiasa"
    populer: false
}
