// Pages of ui_gallery for the message dialogs and the wait windows: an
// information, a confirmation, a message with check boxes, a wait window with
// its progress gauge, three frames of the endless gauge, the processing report
// window and the colour dialog (in the scheme "Azur").
#include <memory>
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSMessagesNCheckBox.h"
#include "ui/skin/dialogs/QSbsColorCtrls.h"

namespace {

// Builds the dialogs one after another, saves a picture of them and frees them again. Every page
// starts by making its own skin data here and keeps it in a local declared before the dialogs,
// because they receive a bare pointer to it and must be gone before it is destroyed. Dialogs then
// pass through Montrer, while the endless gauge is saved directly, since its frames come from one
// window that stays shown.
std::unique_ptr<TQSbsSkinData> Azur() {
  auto d = std::make_unique<TQSbsSkinData>();
  d->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  return d;
}

// Sets poDesigned first so that Show keeps the position given here instead of choosing one, and
// moves the form to (30, 30) without changing its size. The form is left hidden but alive: the
// caller still has to release it.
void Montrer(TCustomForm* f, const std::string& nom) {
  f->SetPosition(poDesigned);
  f->SetBounds(30, 30, f->Width(), f->Height());
  f->Show();
  SaveGalleryForm(f, nom);
  f->Hide();
}

void PageMessages() {
  auto donnees = Azur();
  // Set before the first dialog is built, and left in place when the page ends.
  Application->Title = "Quillon";
  auto* info = NewForm<TQSInformationNCheckBox>(nullptr, donnees.get());
  info->Cases()->SetTitreMessage("Enregistrement");
  info->Cases()->SetMessage("La base a été enregistrée avec ses copies de sécurité.");
  Montrer(info, "dialogue_information");
  info->Free();
  auto* conf = NewForm<TQSConfirmationNCheckBox>(nullptr, donnees.get(), TQSBDBoutons{QSBYes, QSBNo, QSBCancel});
  conf->Cases()->SetMessage("Supprimer les 12 cours sélectionnés ?");
  conf->Cases()->SetTexteCheckBoxBas("Ne plus poser la question");
  Montrer(conf, "dialogue_confirmation");
  conf->Free();
  auto* cases = NewForm<TQSSkinBoiteDeDialogueNCheckBox>(nullptr, donnees.get(), "Impression",
                                                         TQSBDBoutons{QSBOK, QSBCancel});
  cases->Cases()->SetTitreMessage("Que faut-il imprimer ?");
  cases->Cases()->SetMessage("Choisissez les documents à imprimer pour les classes sélectionnées.");
  cases->Cases()->AjouterCheckBox("Emplois du temps", 0, "edt", -1, true);
  cases->Cases()->AjouterCheckBox("Listes d'élèves", 0, "eleves", -1, false);
  cases->Cases()->AjouterRadioButton("Une page par classe", 1, "page", -1, true);
  cases->Cases()->AjouterRadioButton("Toutes les classes à la suite", 1, "suite", -1, false);
  cases->Cases()->SetTexteCheckBoxBas("Retenir ce choix");
  Montrer(cases, "dialogue_cases");
  cases->Free();
}

void PageAttente() {
  auto donnees = Azur();
  // The reference is declared after the skin data, so it is destroyed first when the page returns.
  TProgressionRef p(TQSSkinPatience::CreerAvecTexte(
      nullptr, donnees.get(), {QSPOChiffreProgression, QSPOAvecInterruption, QSPOInfoSecondaire},
      "Export des emplois du temps"));
  // A second view of the object held by p, needed because Montrer takes a form; it is not freed
  // through this pointer.
  auto* f = static_cast<TQSCustomPatience*>(p.Get());
  // 45 out of 120 stands for 37.5 percent.
  p->SetValeurMax(120);
  p->SetValeur(45);
  p->SetTexteInfoProgression("Classe 4e B");
  Montrer(f, "attente_progression");
  // The gauge keeps a margin of 4 pixels all round: 4 + 132 + 4 = 140 across and 4 + 17 + 4 = 25
  // down.
  auto* jauge = new TForm(static_cast<TComponent*>(nullptr));
  jauge->SetBorderStyle(bsNone);
  jauge->SetColor(clWhite);
  jauge->SetClientWidth(140);
  jauge->SetClientHeight(25);
  auto* g = new TQSGaugeInfinie(jauge);
  g->SetParent(jauge);
  g->SetBounds(4, 4, 132, 17);
  jauge->Show();
  for (int i = 1; i <= 3; ++i) {
    // Firing the animation by hand avoids waiting on a clock. Nothing is reset between pictures,
    // so they follow 25, 50 and 75 of these calls.
    for (int k = 0; k < 25; ++k) g->Animation()->Fire();
    SaveGalleryForm(jauge, "jauge_infinie_" + std::to_string(i));
  }
  jauge->Free();
  p->Masquer();
}

void PageRapport() {
  auto donnees = Azur();
  TFichePatience* f = CreerFichePatience(donnees.get(), "Import des cours", "Import terminé : 3 avertissements.",
                                         false, false, true, false);
  // Three lines, each ended by CR LF, to agree with the three warnings announced in the title
  // text.
  f->AjouterTrace("Cours 12 : salle inconnue \"B204\".\r\nCours 31 : durée ramenée à 2 heures.\r\n"
                  "Cours 40 : professeur absent de la base.\r\n");
  Montrer(f, "rapport_traitement");
  f->Free();
}

void PageCouleur() {
  auto donnees = Azur();
  // TColor keeps red in the low byte, so 0x4080FF is red 255, green 128, blue 64, an orange. The
  // array needs exactly twelve entries, hence the white ones.
  auto* f = NewForm<TFicheCouleur>(nullptr, donnees.get(), TColor(0x4080FF), std::array<TColor, 12>{
      TColor(0x99CC99), TColor(0x9999CC), TColor(0x77E4FC), clWhite, clWhite, clWhite,
      clWhite, clWhite, clWhite, clWhite, clWhite, clWhite}, 3);
  Montrer(f, "dialogue_couleur");
  f->Free();
}

// The constants are constructed at program start, each with a page name and its function. A page
// name need not equal a picture name: this page saves three pictures.
const TGalleryPage kMessages("dialogues_messages", &PageMessages);
const TGalleryPage kAttente("dialogues_attente", &PageAttente);
const TGalleryPage kRapport("dialogues_rapport", &PageRapport);
const TGalleryPage kCouleur("dialogues_couleur", &PageCouleur);

}  // namespace
