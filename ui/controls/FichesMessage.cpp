/*
 * Builds message forms around one reusable template, whose panels are moved into each new form
 * instead of being created again. ConstruireFicheMessage borrows the panels, lays out either the
 * caller's control or the title and text, then applies the kind's look, the buttons and the
 * optional timer. ReprendrePanneaux brings the panels home afterwards. Since the template is
 * shared, building a second form takes the picture and button panels out of the first, and
 * settings left by one message must be reset for the next.
 */
#include "ui/controls/FichesMessage.h"

#include <memory>

#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclDialogue.h"

namespace {

TOWKMessageJPEG* gModele = nullptr;

template <typename T>
T* Ajouter(TComponent* proprietaire, TWinControl* parent, Integer l, Integer t, Integer w, Integer h) {
  auto* c = new T(proprietaire);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

void PoliceArial(TFont* f, bool gras) {
  f->SetName("Arial");
  // A negative height is the character height in pixels, without the internal leading.
  f->SetHeight(-12);
  f->SetStyle(gras ? TFontStyles{fsBold} : TFontStyles{});
}

TOWKPanel* PanneauSansBiseau(TComponent* proprietaire, TWinControl* parent) {
  auto* p = new TOWKPanel(proprietaire);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  return p;
}

}  // namespace

// --- the template ---------------------------------------------------------------------------

TOWKMessageJPEG::TOWKMessageJPEG(TComponent* owner) : TForm(owner) {
  SetCaption("OWKMessageForm");
  SetBorderStyle(bsDialog);
  SetClientWidth(528);
  SetClientHeight(237);
  Font()->SetName("MS Sans Serif");

  PanelPourLesImages = PanneauSansBiseau(this, this);
  PanelPourLesImages->SetName("PanelPourLesImages");
  PanelPourLesImages->SetAlign(alLeft);
  PanelPourLesImages->SetWidth(58);
  // The three pictures occupy the same rectangle; ConstruireFicheMessage shows the one that suits
  // the kind and hides the others.
  auto image = [this](const char* nom, const char* nomImage) {
    auto* i = Ajouter<TImage>(this, PanelPourLesImages, 4, 15, 50, 70);
    i->SetName(nom);
    i->SetCenter(true);
    i->SetProportional(true);
    std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), nomImage));
    i->Picture()->SetGraphic(g.get());
    return i;
  };
  ImageInformationND = image("ImageInformationND", "MessageInformationIcone");
  ImageConfirmationND = image("ImageConfirmationND", "MessageConfirmationIcone");
  ImageAideND = image("ImageAideND", "MessageAideIcone");

  PanelTitreTexteScrollbar = PanneauSansBiseau(this, this);
  PanelTitreTexteScrollbar->SetName("PanelTitreTexteScrollbar");
  PanelTitreTexteScrollbar->SetColor(clWhite);
  PanelTitreEtTexte = PanneauSansBiseau(this, PanelTitreTexteScrollbar);
  PanelTitreEtTexte->SetName("PanelTitreEtTexte");
  PanelTitreEtTexte->SetColor(clWhite);
  auto libelle = [this](const char* nom, bool gras) {
    auto* l = Ajouter<TLabel>(this, PanelTitreEtTexte, 15, 4, 408, 15);
    l->SetName(nom);
    PoliceArial(l->Font(), gras);
    // Keeps the label's Arial when its panel moves to a message form, which has the system's
    // message font.
    l->SetParentFont(false);
    l->SetTransparent(true);
    l->SetWordWrap(true);
    // A file's full name, longer than the line, goes on the next lines.
    l->SetBreakLongWords(true);
    // A message's text is shown as written ("&" included).
    l->SetShowAccelChar(false);
    return l;
  };
  LabelTitre = libelle("LabelTitre", true);
  LabelTexte = libelle("LabelTexte", false);
  ScrollBarTitreEtTexte = Ajouter<TScrollBar>(this, PanelTitreTexteScrollbar, 0, 0, LargeurAscenseurMessage, 100);
  ScrollBarTitreEtTexte->SetName("ScrollBarTitreEtTexte");
  ScrollBarTitreEtTexte->SetKind(sbVertical);
  // In the VCL a change of kind swaps a scroll bar's width and height, so the width is set again
  // after SetKind.
  ScrollBarTitreEtTexte->SetWidth(LargeurAscenseurMessage);
  // In pixels: an arrow or a notch of the wheel moves a line of text.
  ScrollBarTitreEtTexte->SmallChange = 15;
  ScrollBarTitreEtTexte->OnChange = [this](TObject* s) { ScrollBarTitreEtTexteChange(s); };

  PanelPourLesBoutons = PanneauSansBiseau(this, this);
  PanelPourLesBoutons->SetName("PanelPourLesBoutons");
  PanelPourLesBoutons->SetAlign(alBottom);
  PanelPourLesBoutons->SetHeight(33);
  // Must follow the order of TBoutonMessage: the index below also selects the width, the modal
  // result and, through Bouton, the button itself.
  static const char* const kNoms[] = {"BoutonMDBYes", "BoutonMDBNo", "BoutonMDBCancel",
                                      "BoutonMDBOk", "BoutonMDBYesToAll", "BoutonMDBNoToAll"};
  for (Integer i = 0; i < NombreBoutonsMessage; ++i) {
    auto b = TBoutonMessage(i);
    Boutons[i] = Ajouter<TOWKSpeedButton>(this, PanelPourLesBoutons, 0, 4, LargeurBouton(b), 25);
    Boutons[i]->SetName(kNoms[i]);
    Boutons[i]->SetModalResult(ResultatBouton(b));
    PoliceArial(Boutons[i]->Font(), true);
    Boutons[i]->SetParentFont(false);
  }

  for (TControl* c : {static_cast<TControl*>(PanelPourLesImages), static_cast<TControl*>(PanelTitreTexteScrollbar),
                      static_cast<TControl*>(PanelPourLesBoutons)})
    c->SetVisible(false);
  SetVisible(false);
  FLargeurBoutons = 0;
}

// Needs the panel's final width and FLargeurBoutons at 0 before the first call. In a panel 528
// wide, a first button of 80 goes to 444 and brings the total to 84; a second of 80 goes to 360,
// leaving a gap of 4.
void TOWKMessageJPEG::PlacerBouton(TOWKSpeedButton* bouton) {
  bouton->SetVisible(true);
  bouton->SetLeft(PanelPourLesBoutons->Width() - FLargeurBoutons - bouton->Width() - 4);
  FLargeurBoutons += bouton->Width() + 4;
}

void TOWKMessageJPEG::ScrollBarTitreEtTexteChange(TObject*) {
  PanelTitreEtTexte->SetTop(-ScrollBarTitreEtTexte->Position());
}

// To be called before the message form is freed, since a VCL parent destroys the controls still on
// it. Panels already home are skipped, and the others are hidden before they return.
void TOWKMessageJPEG::ReprendrePanneaux() {
  for (TOWKPanel* p : {PanelPourLesImages, PanelTitreTexteScrollbar, PanelPourLesBoutons}) {
    if (p->Parent() == this) continue;
    p->SetVisible(false);
    p->SetParent(this);
  }
}

TOWKMessageJPEG* ModeleMessages() {
  if (!gModele) gModele = new TOWKMessageJPEG(Application);
  return gModele;
}

void LibererModeleMessages() { FreeAndNil(gModele); }

// --- the message form -----------------------------------------------------------------------

TOWKMessageForm::TOWKMessageForm(TComponent* owner) : TForm(owner) {
  Font()->Assign(*Screen->MessageFont());
}

void TOWKMessageForm::FermerSurDelai(TObject*) { SetModalResult(mrOk); }

TOWKMessageForm* ConstruireFicheMessage(const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                                        Integer delai, TControl* controle, TypeBoutonsMessage boutons) {
  TOWKMessageJPEG* m = ModeleMessages();
  // Owned by the application and not freed here; the caller shows the form and disposes of it.
  auto* f = new TOWKMessageForm(Application);
  f->Scaled = false;
  f->SetBorderStyle(bsDialog);
  f->SetPosition(poMainFormCenter);
  // With a control, the title and text are not used and their panel stays on the template. The
  // control itself is not among the panels ReprendrePanneaux takes back.
  if (controle) {
    m->PanelPourLesImages->SetVisible(true);
    m->PanelPourLesBoutons->SetVisible(true);
    m->PanelPourLesImages->SetParent(f);
    m->PanelPourLesBoutons->SetParent(f);
    controle->SetParent(f);
    f->SetBorderIcons({biSystemMenu});
    TSize client = ClientPourControle({controle->Width(), controle->Height()});
    f->SetClientWidth(client.cx);
    f->SetClientHeight(client.cy);
    controle->SetBounds(58, 4, controle->Width(), controle->Height());
  } else {
    TOWKPanel* texteEtAscenseur = m->PanelTitreTexteScrollbar;
    m->PanelPourLesImages->SetVisible(true);
    texteEtAscenseur->SetVisible(true);
    m->PanelPourLesBoutons->SetVisible(true);
    m->LabelTexte->SetVisible(true);
    m->PanelPourLesImages->SetParent(f);
    texteEtAscenseur->SetParent(f);
    m->PanelPourLesBoutons->SetParent(f);
    // Each label wraps at the width given and takes the height of its lines.
    auto hauteur = [](TLabel* l, const std::string& s) {
      return [l, s](Integer largeur) {
        l->SetWidth(largeur);
        l->SetCaption(s);
        l->SetAutoSize(true);
        return l->Height();
      };
    };
    TDispositionMessage d =
        DisposerMessage(hauteur(m->LabelTitre, RemplacerCrLf(titre)), hauteur(m->LabelTexte, RemplacerCrLf(texte)),
                        m->ScrollBarTitreEtTexte->Width());
    m->LabelTitre->SetLeft(d.Titre.X);
    m->LabelTitre->SetTop(d.Titre.Y);
    m->LabelTexte->SetLeft(d.Texte.X);
    m->LabelTexte->SetTop(d.Texte.Y);
    f->SetClientWidth(d.ClientLargeur);
    f->SetClientHeight(d.ClientHauteur);
    texteEtAscenseur->SetBoundsRect(d.PanneauTexte);
    // Set by hand because PlacerBouton computes positions from this width further down.
    m->PanelPourLesBoutons->SetWidth(d.ClientLargeur);
    m->PanelTitreEtTexte->SetBoundsRect(d.Interieur);
    TScrollBar* ascenseur = m->ScrollBarTitreEtTexte;
    ascenseur->SetVisible(d.AvecAscenseur);
    if (d.AvecAscenseur) {
      ascenseur->SetBoundsRect(d.Ascenseur);
      // Puts the position back to 0, so a scroll left by an earlier message does not carry over.
      ascenseur->SetParams(0, 0, d.AscenseurMax);
    }
  }

  // Caption, colours and picture of the kind.
  TApparenceGenre a = ApparenceGenre(genre, boutons);
  f->SetCaption(TitreMessages + " - " + a.Mot);
  f->SetColor(a.Couleur);
  m->PanelPourLesImages->SetColor(a.Couleur);
  m->PanelPourLesBoutons->SetColor(a.Couleur);
  m->ImageInformationND->SetVisible(a.Image == imInformation);
  m->ImageConfirmationND->SetVisible(a.Image == imConfirmation);
  m->ImageAideND->SetVisible(a.Image == imAide);

  // The buttons of the set, placed from the right.
  for (Integer i = 0; i < NombreBoutonsMessage; ++i) {
    // All the buttons are reset, not just those of the set: the template still carries the
    // visibility, default and cancel marks of the previous message.
    TOWKSpeedButton* b = m->Boutons[i];
    b->SetCaption(LibelleBouton(TBoutonMessage(i), boutons));
    b->SetVisible(false);
    b->SetTransparent(true);
    b->SetFlat(false);
    b->SetGroupIndex(0);
    b->SetDefault(false);
    b->SetCancel(false);
  }
  m->FLargeurBoutons = 0;
  TBoutonsDuMessage jeu = BoutonsDuMessage(boutons);
  // Walked backwards because PlacerBouton fills from the right: for A, B, C from left to right, C
  // is placed first, against the right edge.
  for (auto it = jeu.DeGaucheADroite.rbegin(); it != jeu.DeGaucheADroite.rend(); ++it) m->PlacerBouton(m->Bouton(*it));
  if (!jeu.DeGaucheADroite.empty()) {
    m->Bouton(jeu.Defaut)->SetDefault(true);
    m->Bouton(jeu.Echap)->SetCancel(true);
  }

  if (delai != 0) {
    // The timer belongs to the form and goes with it, so the captured pointer does not outlive its
    // target. It is enabled last, once interval and handler are in place.
    f->Minuteur = new TOWKTimer(f);
    f->Minuteur->SetEnabled(false);
    f->Minuteur->SetInterval(Cardinal(delai));
    f->Minuteur->SetOnTimer([f](TObject* s) { f->FermerSurDelai(s); });
    f->Minuteur->SetEnabled(true);
  }
  return f;
}
