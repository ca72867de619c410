// Pages of ui_gallery for the skinned controls, each in the schemes
// "Souris" and "Azur": a form shaped like the login dialog, and a page of
// skinned controls (buttons, scroll bars, a gauge, a combo box, a spin edit,
// a date edit, group boxes, bullet titles, a month calendar, frames on a
// skinned panel), with the combo box's dropped list and the date edit's
// pop-up calendar as pages of their own; and a dialog box with its buttons.
#include <memory>
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSPuceTitre.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsCalendar.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSBoiteDeDialogue.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "ui/skin/gallery/FicheConnexion.h"
#include "ui/skin/gallery/PagesSkinees.h"

namespace {

using galerie::Donnees;
using galerie::kJeux;

// A frame with a caption and an entry, as the screens' parameter frames.
class TCadreExemple : public TQSSkinFrame {
  Q_CLASS(TCadreExemple, TQSSkinFrame)
 public:
  explicit TCadreExemple(TComponent* owner = nullptr) : TQSSkinFrame(owner) {}

 protected:
  // Fills the frame with controls that have it as both owner and parent, so they are shown in it
  // and freed with it. The size set here, 180 by 54, is the one PageControles repeats when it
  // places its two frames.
  bool Construire() override {
    SetBounds(0, 0, 180, 54);
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetTransparent(true);
    l->SetBounds(6, 8, 160, 15);
    l->SetCaption("Durée du cours");
    auto* s = new TQSbsSkinSpinEdit(this);
    s->SetParent(this);
    s->SetBounds(6, 28, 60, 17);
    // The range 1..8 is set before the value, so 2 is already within bounds when it arrives.
    s->SetMinValue(1);
    s->SetMaxValue(8);
    s->SetValue(2);
    return true;
  }
};

void PageConnexion() {
  for (const auto& j : kJeux) {
    // The form only receives the raw pointer, so donnees must outlive it. Freeing the form at the
    // end of the body comes before donnees leaves its scope; keep that order.
    auto donnees = Donnees(j.jeu);
    TFicheConnexion c = CreerFicheConnexion(donnees.get());
    // Moves the form to a fixed place and keeps the size it was created with.
    c.Fiche->SetBounds(40, 40, c.Fiche->Width(), c.Fiche->Height());
    c.Fiche->Show();
    c.Code->SetText("MAR");
    c.MotDePasse->SetText("secret");
    c.Code->SetFocus();
    // Texts and focus are set before this call so that the saved form includes them. The scheme's
    // suffix keeps the second scheme from reusing the first one's name.
    SaveGalleryForm(c.Fiche, std::string("skin_connexion_") + j.suffixe);
    c.Fiche->Free();
  }
}

// Parent and owner are separate on purpose: the parent shows the control and gives the origin of l
// and t, the owner frees it. The combo box, for instance, sits at 0, 0 inside its group box but
// belongs to the form.
template <class T>
T* Ajouter(TWinControl* parent, TComponent* owner, Integer l, Integer t, Integer w, Integer h) {
  auto* c = new T(owner);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

// Lays the controls out in two columns, from x = 8 and from x = 264, then saves three pictures per
// scheme: the form, the dropped list and the pop-up calendar.
void PageControles() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    auto* f = TQSSkinFormArrondie::CreateSansRessource(nullptr, nullptr, donnees.get(), "Contrôles skinés");
    // With poDesigned the form stays at the bounds given below instead of being placed
    // automatically.
    f->SetPosition(poDesigned);
    f->SetBounds(20, 20, f->Width(), f->Height());
    // The client area is sized apart from the outer bounds, since the coordinates below count
    // inside it. The panel reaches 264 + 248 = 512 of the 520 pixels across, and both columns end
    // at y = 326 of 340.
    f->SetClientWidth(520);
    f->SetClientHeight(340);
    const std::string suffixe = j.suffixe;

    auto* puce = Ajouter<TQSSkinPuceTitre>(f, f, 8, 0, 240, 19);
    puce->SetCaption("Boutons");
    auto* normal = Ajouter<TQSbsSkinButton>(f, f, 8, 24, 75, 26);
    normal->SetCaption("Valider");
    auto* defaut = Ajouter<TQSbsSkinButton>(f, f, 88, 24, 75, 26);
    defaut->SetCaption("&Annuler");
    defaut->SetDefault(true);
    auto* inactif = Ajouter<TQSbsSkinButton>(f, f, 168, 24, 75, 26);
    inactif->SetCaption("Fermer");
    inactif->SetEnabled(false);
    auto* groupe = Ajouter<TQSbsSkinButton>(f, f, 8, 54, 75, 26);
    groupe->SetCaption("Semaine");
    // This button and the next share group 1 and only this one is down, so the page shows both
    // states of a grouped button.
    groupe->SetGroupIndex(1);
    groupe->SetDown(true);
    auto* groupe2 = Ajouter<TQSbsSkinButton>(f, f, 88, 54, 75, 26);
    groupe2->SetCaption("Mois");
    groupe2->SetGroupIndex(1);

    auto* puce2 = Ajouter<TQSSkinPuceTitre>(f, f, 8, 86, 240, 19);
    puce2->SetCaption("Défilement et progression");
    auto* h = Ajouter<TQSbsSkinScrollBar>(f, f, 8, 110, 200, 17);
    h->SetParams(40, 0, 100);
    // Built without Ajouter so that the kind is set before the bounds: 17 by 72 is then given to a
    // bar that is already vertical.
    auto* v = new TQSbsSkinScrollBar(f);
    v->SetKind(sbVertical);
    v->SetParent(f);
    v->SetBounds(226, 108, 17, 72);
    v->SetParams(20, 0, 100);
    auto* jauge = Ajouter<TQSbsSkinGauge>(f, f, 8, 134, 200, 17);
    jauge->SetValue(60);
    jauge->ShowPercent = true;

    auto* saisies = Ajouter<TQSSkinGroupBox>(f, f, 8, 160, 240, 104);
    saisies->SetCaption("Saisies");
    auto* combo = Ajouter<TQSbsSkinComboBox>(saisies, f, 0, 0, 110, 17);
    combo->AutoListSize = true;
    for (const char* s : {"Mathématiques", "Français", "Histoire-géographie", "Anglais", "Physique-chimie"})
      combo->Items()->Add(s);
    // Indexes start at 0, so this picks the second item; it has to follow the loop that adds them.
    combo->SetItemIndex(1);
    auto* spin = Ajouter<TQSbsSkinSpinEdit>(saisies, f, 120, 0, 60, 17);
    spin->SetMaxValue(52);
    spin->SetValue(12);
    auto* date = Ajouter<TQSbsSkinDateEdit>(saisies, f, 0, 26, 110, 17);
    // The date set next is a Wednesday, outside the forbidden Sunday.
    date->SetJoursInterdits({Sun});
    date->SetDate(EncodeDate(2008, 3, 12));
    auto* numerique = Ajouter<TQSbsSkinNumericEdit>(saisies, f, 120, 26, 60, 17);
    numerique->ValueType = vtFloat;
    numerique->SetValue(1.5);
    auto* masque = Ajouter<TQSbsSkinMaskEdit>(saisies, f, 0, 52, 110, 17);
    // The 0 in the mask's second field keeps the literal spaces out of the text, which is why the
    // ten digits are given without them.
    masque->SetEditMask("!99 99 99 99 99;0;_");
    masque->SetText("0102030405");
    auto* inactive = Ajouter<TQSSkinGroupBox>(f, f, 8, 270, 240, 56);
    inactive->SetCaption("Options désactivées");
    auto* e = Ajouter<TQSbsSkinEdit>(inactive, f, 0, 0, 110, 17);
    e->SetText("grisé");
    // Only the group box is disabled; the entry inside gets no such call of its own.
    inactive->SetEnabled(false);

    auto* calendrier = Ajouter<TQSbsSkinMonthCalendar>(f, f, 264, 4, 200, 150);
    calendrier->SetDate(EncodeDate(2008, 3, 12));
    // A fixed current day keeps the picture the same whatever day the gallery runs.
    calendrier->Aujourdhui = EncodeDate(2008, 3, 20);
    calendrier->SetJoursInterdits({Sat, Sun});

    auto* panneau = Ajouter<TQSSkinPanelArrondi>(f, f, 264, 164, 248, 162);
    panneau->SetBevelOuter(bvNone);
    panneau->Arrondi()->SetBordure(true);
    panneau->Arrondi()->SetLargeurBordure(1);
    auto* puce3 = Ajouter<TQSSkinPuceTitre>(panneau, f, 6, 4, 230, 19);
    puce3->SetCaption("Cadres");
    for (Integer i = 0; i < 2; ++i) {
      auto* cadre = TQSCustomFrame::Creer<TCadreExemple>(f);
      cadre->SetParent(panneau);
      // The frames start at y = 26 and 92, 12 pixels apart, and the second ends at 146 within the
      // panel's 162.
      cadre->SetBounds(8, 26 + i * 66, 180, 54);
    }
    f->Show();
    SaveGalleryForm(f, "skin_controles_" + suffixe);
    // Opened only after the form is saved, and closed before the calendar opens, so that each
    // pop-up has a picture of its own.
    combo->SetDroppedDown(true);
    SaveGalleryForm(combo->ListBox(), "skin_controles_liste_" + suffixe);
    combo->SetDroppedDown(false);
    date->AfficherCalendrier(true);
    // The pop-up has its own calendar, which does not share the day given to the month calendar
    // above, so it is fixed again before saving.
    date->Calendrier()->Aujourdhui = EncodeDate(2008, 3, 20);
    SaveGalleryForm(date->Calendrier(), "skin_controles_calendrier_" + suffixe);
    date->AfficherCalendrier(false);
    // The controls have the form as owner, so this one call frees them too.
    f->Free();
  }
}

void PageDialogue() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    // The box receives the frame's class, not an instance, so no frame is created or freed here.
    // The caption and the set of three buttons complete it.
    auto* d = NewForm<TQSSkinBoiteDeDialogue>(nullptr, donnees.get(), TCadreExemple::StaticClass(),
                                              "Enregistrer les modifications ?",
                                              TQSBDBoutons{QSBYes, QSBNo, QSBCancel});
    d->SetPosition(poDesigned);
    d->SetBounds(30, 30, d->Width(), d->Height());
    d->Show();
    SaveGalleryForm(d, std::string("skin_dialogue_") + j.suffixe);
    d->Free();
  }
}

// These objects are built during static initialisation and receive the page functions by address,
// without running them here. Each name is also the prefix of the pictures its page saves.
const TGalleryPage kConnexion("skin_connexion", &PageConnexion);
const TGalleryPage kControles("skin_controles", &PageControles);
const TGalleryPage kDialogue("skin_dialogue", &PageDialogue);

}  // namespace
