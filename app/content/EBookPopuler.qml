import QtQuick
import App

// "Rekomendasi": every recommended book.
DaftarBuku {
    objectName: "EBookPopuler"
    populer: true
}
