/*
 * Loads the dialog, puts the activity's page into its layer and only then adds it to the scene; if
 * the layout does not load, nothing is shown.
 */
#include "QXActivityInfoDialog.h"

#include "ActivityPages.h"

REGISTER_CLASS(QXActivityInfoDialog, "QXActivityInfoDialog.ccbi");

void QXActivityInfoDialog::ShowDialog(uint32_t activityId) {
    const auto dialog = LoadLayout<QXActivityInfoDialog>();
    if (!dialog) return;
    dialog->m_pInfoLayer->add(CreateActivityInfoPage(activityId));
    AddToScene(dialog);
}

void QXActivityInfoDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pInfoLayer", m_pInfoLayer);
    layout.handler("onClose", &QXActivityInfoDialog::onClose);
}
