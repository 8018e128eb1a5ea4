/*
 * Walks the folders and ends in one call of the handler. `tap` either enters a folder, fills in
 * the file name, toggles a pick or finishes at once, depending on the purpose. Changes of folder
 * or picks go through `list`, which rebuilds the rows, and each way out goes through `finish`.
 */
#include "ui/shell/popups/file_chooser.h"

#include "platform/files.h"

#include <QLocale>

namespace tessellor {

namespace {

// Keeps what follows the last opening bracket: "Images (*.png *.jpg)" gives "*.png" and "*.jpg".
// The patterns of several filters are merged into one list.
QStringList patternsOf(const QStringList& nameFilters) {
    QStringList patterns;
    for (const QString& filter : nameFilters)
        patterns << filter.section('(', -1).remove(')').split(' ', Qt::SkipEmptyParts);
    return patterns;
}

} // namespace

FileChooser::FileChooser(Purpose purpose, const QString& folder, const QStringList& nameFilters, Handler handler)
    : PopupController("Shell/FileChooserView", Modality::Modal, Dismissal::BackKey),
      _purpose(purpose),
      _folder(folder),
      _patterns(patternsOf(nameFilters)),
      _handler(std::move(handler)) {
    list();
}

void FileChooser::tap(int index) {
    const RowModel::Row entry = _entries.at(index);
    if (entry.isEmpty())
        return;
    const QString name = entry["name"].toString();
    const QString path = _folder.absoluteFilePath(name);
    if (entry["isFolder"].toBool()) {
        _folder.cd(name);
        list();
    } else if (isSaving()) {
        // Tapping a file only takes over its name; nothing is handed on until `accept`.
        setFileName(name);
    } else if (picksSeveral()) {
        // A second tap takes the pick back. Picks are absolute paths, so they outlast a move to
        // another folder.
        if (!_picked.removeOne(path))
            _picked << path;
        // The tick is stored in the row, so the rows must be rebuilt to show it.
        list();
    } else {
        finish({path});
    }
}

void FileChooser::goUp() {
    // At the root the parent is the root itself, so going up there changes nothing.
    _folder.setPath(QFileInfo(folder()).absolutePath());
    list();
}

void FileChooser::accept() {
    if (canAccept())
        finish(isSaving() ? QStringList{pathToSave()} : _picked);
}

QString FileChooser::title() const {
    if (isSaving())
        return "Save a file";
    return picksSeveral() ? "Choose files" : "Choose a file";
}

void FileChooser::setFileName(const QString& name) {
    _fileName = name;
    emit changed();
}

bool FileChooser::canAccept() const {
    // When saving, a blank name is refused, and so is one that belongs to an existing folder.
    return isSaving() ? !_fileName.trimmed().isEmpty() && !QFileInfo(pathToSave()).isDir() : !_picked.isEmpty();
}

void FileChooser::list() {
    RowModel::Rows rows;
    // `AllDirs` lists folders whatever the patterns say; otherwise "*.png" would hide the folders
    // to walk through.
    const auto kinds = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : _folder.entryInfoList(_patterns, kinds, QDir::DirsFirst | QDir::IgnoreCase)) {
        rows.push_back({{"name", entry.fileName()},
                        {"isFolder", entry.isDir()},
                        {"size", entry.isDir() ? QString() : QLocale::c().formattedDataSize(entry.size(), 0)},
                        {"picked", _picked.contains(entry.absoluteFilePath())}});
    }
    _entries.setRows(std::move(rows));
    emit changed();
}

void FileChooser::finish(QStringList paths) {
    // Guards the promise of a single call: once closed, a later tap, accept or dismissal ends
    // here.
    if (!isOpen())
        return;
    close();
    _handler(std::move(paths));
}

QString FileChooser::pathToSave() const {
    return _folder.absoluteFilePath(safeFileName(_fileName.trimmed()));
}

} // namespace tessellor
