#pragma once

#include "ui/style/popup_controller.h"
#include "ui/style/row_model.h"

#include <QDir>
#include <QStringList>

#include <functional>

namespace tessellor {

/// Lets the user walk through the folders, and pick files to read or name one to write.
class FileChooser : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving CONSTANT)
    Q_PROPERTY(bool picksSeveral READ picksSeveral CONSTANT)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* entries READ entries CONSTANT)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY changed)
    Q_PROPERTY(bool wouldReplace READ wouldReplace NOTIFY changed)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY changed)

public:
    enum class Purpose { OpenOne, OpenSeveral, Save };
    /// Called once, with no paths when the user backs out.
    using Handler = std::function<void(QStringList paths)>;

    /// `nameFilters` are of the form "Images (*.png *.jpg)"; without any, all files are listed.
    FileChooser(Purpose purpose, const QString& folder, const QStringList& nameFilters, Handler handler);

    /// Enters a folder or picks a file.
    Q_INVOKABLE void tap(int index);
    Q_INVOKABLE void goUp();
    Q_INVOKABLE void accept();
    void dismiss() override { finish({}); }

    QString title() const;
    bool isSaving() const { return _purpose == Purpose::Save; }
    bool picksSeveral() const { return _purpose == Purpose::OpenSeveral; }
    QString folder() const { return _folder.absolutePath(); }
    RowModel* entries() { return &_entries; }
    QString fileName() const { return _fileName; }
    void setFileName(const QString& name);
    bool wouldReplace() const { return isSaving() && canAccept() && QFileInfo::exists(pathToSave()); }
    bool canAccept() const;

private:
    void list();
    void finish(QStringList paths);
    QString pathToSave() const;

    Purpose _purpose;
    QDir _folder;
    QStringList _patterns;
    Handler _handler;
    RowModel _entries;
    QStringList _picked;
    QString _fileName;
};

} // namespace tessellor
