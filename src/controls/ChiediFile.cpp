#include "ChiediFile.h"

#include "base/CartellaProgramma.h"
#include "base/CartelleUtente.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

QString ChiediFile(QWidget* genitore, bool salva, const QString& titolo, const QString& filtro,
                   const QString& estensione, QString cartella) {
    if (!QFileInfo(cartella).isDir())
        cartella = CartellaProgramma(); // the Systems folder is not created by the program
    QFileDialog dialogo(genitore, titolo, cartella, filtro);
    dialogo.setObjectName(QStringLiteral("DialogoFile"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(estensione);
    // The detail columns as wide as their headings and dates in the program's language; the
    // name takes the rest.
    if (auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* intestazione = vista->header();
        intestazione->setStretchLastSection(false);
        intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
        intestazione->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

QString ChiediFileUtente(QWidget* genitore, bool salva, const QString& titolo,
                         const QString& filtro, const QString& estensione, const QString& tipo,
                         const QString& cartellaPortatile) {
    const QString nome = ChiediFile(genitore, salva, titolo, filtro, estensione,
                                    UltimaCartella(tipo, CartellaFileUtente(cartellaPortatile)));
    // A folder he cannot write is no place to offer a save again (a save there fails).
    if (!nome.isEmpty() && (!salva || QFileInfo(QFileInfo(nome).absolutePath()).isWritable()))
        RicordaCartella(tipo, nome);
    return nome;
}

bool ConfermaSovrascrittura(QWidget* genitore, const QString& titolo, const QString& nome) {
    if (!QFileInfo::exists(nome))
        return true;
    return QMessageBox::question(
               genitore, titolo,
               Traduci(QStringLiteral("Il file esiste già. Vuoi sovrascriverlo ?")),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
