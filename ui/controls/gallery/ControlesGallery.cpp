// Pages of ui_gallery for the basic controls: one plain message form per
// message kind and per button set, a long message with its scroll bar, the
// speed button's states and the program's panel.
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/controls/FichesMessage.h"
#include "ui/controls/VclBtns.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclPanel.h"

namespace {

// Builds one message form, captures it under nom and destroys it, so the page's forms never
// coexist. The panels are taken back after the capture and before Free, while the form still
// exists.
void Montrer(const std::string& nom, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
             TypeBoutonsMessage boutons) {
  TOWKMessageForm* f = ConstruireFicheMessage(texte, titre, genre, 0, nullptr, boutons);
  f->Show();
  SaveGalleryForm(f, nom);
  ModeleMessages()->ReprendrePanneaux();
  f->Free();
}

// Works between InitialiserMessages and FinaliserMessages, which must enclose each form built
// here. It saves 13 images: six kinds with the Ok button alone, six button sets with the
// confirmation kind, then the long message. An image's name is the series prefix plus nom, for
// example message_genre_aide.
void PageMessages() {
  InitialiserMessages();
  TitreMessages = "QUILLON";
  const struct {
    TypeGenreMessage genre;
    const char* nom;
  } genres[] = {{GMS_Automatique, "automatique"}, {GMS_Confirmation, "confirmation"}, {GMS_Conseil, "conseil"},
                {GMS_Information, "information"}, {GMS_Aide, "aide"},                 {GMS_Alerte, "alerte"}};
  for (const auto& g : genres)
    Montrer(std::string("message_genre_") + g.nom, "La base a été enregistrée dans le dossier des sauvegardes.",
            "Enregistrement", g.genre, BMS_Ok);
  // Button sets are masks combined with |, so one value carries all the buttons of a form.
  const struct {
    TypeBoutonsMessage boutons;
    const char* nom;
  } jeux[] = {{BMS_Oui | BMS_Non, "oui_non"},
              {BMS_Oui | BMS_Annuler, "oui_annuler"},
              {BMS_Oui | BMS_Non | BMS_Annuler, "oui_non_annuler"},
              {BMS_Ok, "ok"},
              {BMS_Ok | BMS_Annuler, "ok_annuler"},
              {BMS_Oui | BMS_Non | BMS_OuiPourTous | BMS_NonPourTous, "pour_tous"}};
  for (const auto& j : jeux)
    Montrer(std::string("message_boutons_") + j.nom,
            "Le cours de mathématiques du lundi 8 h occupe déjà la salle B12.\\crlf\\Le déplacer quand même ?",
            "Déplacement du cours", GMS_Confirmation, j.boutons);
  std::string long_;
  // Each of the 40 lines ends with the marker, the last one included.
  for (int i = 1; i <= 40; ++i)
    long_ += "Ligne " + std::to_string(i) + " du compte rendu d'importation des élèves.\\crlf\\";
  Montrer("message_long", long_, "Importation", GMS_Information, BMS_Ok);
  FinaliserMessages();
}

void PageBoutonsEtPanneaux() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 420, 150);
  auto* p = new TOWKPanel(f);
  p->SetParent(f);
  p->SetAlign(alClient);
  p->SetBevelOuter(bvRaised);
  p->SetBevelInner(bvLowered);
  p->SetBevelWidth(2);
  p->SetBorderWidth(2);
  p->SetBevelOuterLightColor(RGB(0xE0, 0xF0, 0xE0));
  p->SetBevelOuterShadowColor(RGB(0x40, 0x70, 0x40));
  p->SetColor(RGB(0x99, 0xCC, 0x99));
  p->SetAlignment(taLeftJustify);
  p->SetCaption("  Panneau à deux biseaux");
  // The glyph is a local that the buttons receive by address. It is declared outside the loop and
  // outlives f->Free(), so the pointer stays valid for as long as the buttons exist.
  TBitmap glyphe;
  glyphe.SetPixelFormat(pf32bit);
  glyphe.SetSize(16, 16);
  glyphe.Canvas()->Brush()->SetColor(TColor(32896));
  // The whole square is filled first, then a disc inset by 2 pixels, so the corners keep the first
  // colour.
  glyphe.Canvas()->FillRect({0, 0, 16, 16});
  glyphe.Canvas()->Brush()->SetColor(RGB(0x20, 0x40, 0xC0));
  glyphe.Canvas()->Ellipse(2, 2, 14, 14);
  const struct {
    const char* libelle;
    bool enfonce, inactif, defaut, plat;
  } boutons[] = {{" Haut ", false, false, false, false},   {" Enfoncé ", true, false, false, false},
                 {" Inactif ", false, true, false, false}, {" Défaut ", false, false, true, false},
                 {" Plat ", false, false, false, true}};
  Integer x = 10;
  // With a step of 80 and a width of 75, the buttons start at 10, 90, 170, 250 and 330. The last
  // ends at 405, inside the 420-pixel form; a sixth would not fit.
  for (const auto& b : boutons) {
    auto* s = new TOWKSpeedButton(f);
    s->SetParent(p);
    s->SetBounds(x, 95, 75, 25);
    s->SetCaption(b.libelle);
    s->SetGlyph(&glyphe);
    // As with VCL speed buttons, Down only holds for a button with a non-zero group, so the group
    // is set first.
    if (b.enfonce) {
      s->SetGroupIndex(1);
      s->SetDown(true);
    }
    s->SetEnabled(!b.inactif);
    s->SetDefault(b.defaut);
    s->SetFlat(b.plat);
    x += 80;
  }
  f->Show();
  SaveGalleryForm(f, "boutons_et_panneau");
  f->Free();
}

const TGalleryPage kMessages("controles_messages", &PageMessages);
const TGalleryPage kBoutons("controles_boutons", &PageBoutonsEtPanneaux);

}  // namespace
