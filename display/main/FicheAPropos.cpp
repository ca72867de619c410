/*
 * Builds the about box and the home logo. The box's captions come from the translations, so a
 * click on its web or mail label passes the caption through a format check before it reaches the
 * link hook, and a refused one only shows a message. The logo is a panel moved into the window it
 * decorates, whose picture is laid out again at each resize.
 */
#include "display/main/FicheAPropos.h"

#include <memory>

#include "application/ApplicationZV.h"
#include "application/Version.h"
#include "framework/Traduction.h"
#include "platform/Collation.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinCadreEditeur.h"

namespace {

// Plain ASCII tests, independent of the locale: an accented letter is neither a digit nor a letter
// here.
bool Chiffre(char c) { return c >= '0' && c <= '9'; }
bool Lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string SansBlancs(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
}

// Labels of letters, digits and '-' (not at either end), dot-separated.
bool NomDomaineValide(const std::string& d, bool deuxLabelsAuMoins) {
  if (d.empty() || d.size() > 253) return false;
  // Each turn checks the label between two dots, the last one ending at npos. Two dots in a row or
  // a dot at the end give an empty label, which is refused. The limits of 253 and 63 characters
  // are those of DNS names.
  size_t labels = 0, debut = 0;
  while (true) {
    const size_t fin = d.find('.', debut);
    const std::string label = d.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!Lettre(c) && !Chiffre(c) && c != '-') return false;
    ++labels;
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return !deuxLabelsAuMoins || labels >= 2;
}

}  // namespace

bool AdresseWebOuvrable(const std::string& adresse) {
  static const std::string prefixe = "https://";
  // Requiring more than the prefix refuses an address with no host; the prefix matches in any
  // letter case.
  if (adresse.size() <= prefixe.size() || !SameText(adresse.substr(0, prefixe.size()), prefixe)) return false;
  // Covers the whole address, since the path and query get no other check below.
  for (unsigned char c : adresse)
    if (c <= 0x20 || c >= 0x7F || c == '\\' || c == '"' || c == '<' || c == '>') return false;
  const std::string reste = adresse.substr(prefixe.size());
  std::string hote = reste.substr(0, reste.find_first_of("/?#"));
  // A port may follow the host; no user part (it would hide the real host).
  if (const auto deuxPoints = hote.find(':'); deuxPoints != std::string::npos) {
    // From "serveur:8080/page" the host part is "serveur:8080", then port "8080" and host
    // "serveur". A second colon or an '@' after the colon lands in the port and fails the digit
    // test; an '@' with no colon fails as a label character.
    const std::string port = hote.substr(deuxPoints + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (!Chiffre(c)) return false;
    hote.resize(deuxPoints);
  }
  return NomDomaineValide(hote, false);
}

bool AdresseMailValide(const std::string& adresse) {
  const auto arobase = adresse.find('@');
  // Exactly one '@', not in first place, so the local part below has at least one character for
  // front() and back() to read.
  if (arobase == std::string::npos || arobase == 0 || adresse.size() > 254 ||
      adresse.find('@', arobase + 1) != std::string::npos)
    return false;
  const std::string local = adresse.substr(0, arobase);
  if (local.size() > 64 || local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos)
    return false;
  static const std::string autorises = "!#$%&'*+-/=^_`{|}~.";
  for (char c : local)
    if (!Lettre(c) && !Chiffre(c) && autorises.find(c) == std::string::npos) return false;
  return NomDomaineValide(adresse.substr(arobase + 1), true);
}

bool OuvrirAdresseAPropos(const std::string& texte, bool mail) {
  // Trimmed first, because both checks refuse a space or tab anywhere in the address.
  const std::string adresse = SansBlancs(texte);
  if (mail ? !AdresseMailValide(adresse) : !AdresseWebOuvrable(adresse)) {
    MontrerMessage("", TraduireCle("EcrPropoAdresseRefusee"));
    return false;
  }
  OuvrirLienHook(mail ? "mailto:" + adresse : adresse);
  return true;
}

// --- the about box ----------------------------------------------------------------------------

TAboutBox::TAboutBox(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  Font()->SetName("Arial");
  ImageLogo = CreerControle<TImage>(this, 8, 8, 329, 120);
  ImageLogo->SetCenter(true);
  // The labels size themselves to their caption, which FormCreate relies on to place the two
  // links.
  auto ligne = [this](Integer y) {
    auto* l = CreerControle<TLabel>(this, 16, y, 313, 15);
    l->SetAutoSize(true);
    return l;
  };
  ProductName = ligne(136);
  Version = ligne(156);
  Copyright = ligne(176);
  Commentaires = ligne(200);
  BoitePostale = ligne(230);
  Societe = ligne(248);
  Ville = ligne(266);
  Telephone = ligne(284);
  Fax = ligne(302);
  Fax2 = ligne(320);
  // The link starts at the same left edge as its label; FormCreate moves it to the right once the
  // captions are known.
  Label1 = ligne(342);
  LabelWeb = ligne(342);
  Label2 = ligne(360);
  LabelEMail = ligne(360);
  for (TLabel* l : {LabelWeb, LabelEMail}) {
    l->Font()->SetColor(clBlue);
    l->SetCursor(crHandPoint);
  }
  OkButton = CreerControle<TQSbsSkinButton>(this, 128, 380, 90, 24);
  OkButton->ModalResult = mrOk;
  OkButton->Cancel = true;
  OkButton->SetDefault(true);
  LabelWeb->OnClick = [this](TObject* s) { LabelWebClick(s); };
  LabelEMail->OnClick = [this](TObject* s) { LabelEMailClick(s); };
  // Comes last because it fills the controls created above.
  FormCreate();
}

void TAboutBox::FormCreate() {
  std::unique_ptr<TGraphic> image(ChargerImageRessource(TQSPngObject::StaticClass(), "APropos_ZVMonoposte"));
  if (image) ImageLogo->Picture()->SetGraphic(image.get());
  SetCaption(TraduireCle("SupConstA_propos2"));
  SetClientWidth(345);
  SetClientHeight(410);
  TypeVersion version;
  // With no version procedure set, the title is built from a default TypeVersion.
  if (ProcedureVersion) ProcedureVersion(version);
  ProductName->SetCaption(ConstruireTitreApplication(version, 4, false, 0, true));
  Version->SetCaption(TraduireCle("SupConstVersion1") + " " + TraduireCle("SupConstMonoposte"));
  Copyright->SetCaption(TraduireCle("EcrPropoDroits") + " ");
  const std::pair<TLabel*, const char*> textes[] = {
      {Commentaires, "EcrPropoCommentaire"}, {Societe, "EcrPropoSociete"},     {BoitePostale, "EcrPropoBPost"},
      {Ville, "EcrPropoVille"},              {Telephone, "EcrPropoTelephone"}, {Fax, "EcrPropoFax"},
      {Fax2, "EcrPropoFax2"},                {Label1, "EcrPropoWeb"},          {LabelWeb, "EcrPropoLabelWeb"},
      {Label2, "EcrPropoEmail"},             {LabelEMail, "EcrPropoLabelEMail"}};
  for (const auto& [label, cle] : textes) label->SetCaption(TraduireCle(cle));
  OkButton->SetCaption(TraduireCle("SupConstFermer1"));
  // Must follow the captions, which give the labels their width: a label at 16 that is 30 wide
  // puts its link at 16 + 30 + 5 = 51.
  LabelWeb->SetLeft(Label1->Left() + Label1->Width() + 5);
  LabelEMail->SetLeft(Label2->Left() + Label2->Width() + 5);
  // With no postal box text, the company name moves up from 248 to 230 to close the gap; the lines
  // below it stay where they are.
  if (BoitePostale->Caption().empty()) {
    BoitePostale->SetVisible(false);
    Societe->SetTop(BoitePostale->Top());
  }
}

void TAboutBox::LabelWebClick(TObject*) { OuvrirAdresseAPropos(LabelWeb->Caption(), false); }

void TAboutBox::LabelEMailClick(TObject*) { OuvrirAdresseAPropos(LabelEMail->Caption(), true); }

void AfficherAPropos() {
  TAboutBox* f = nullptr;
  CreerFicheSkinee(f, 1);
  // Owns the box, which is destroyed once the modal display has ended.
  std::unique_ptr<TAboutBox> garde(f);
  f->ShowModal();
}

// --- the home logo ----------------------------------------------------------------------------

TDispositionLogo DispositionLogo(Integer largeurImage, Integer hauteurImage, Integer largeurPanneau,
                                 Integer hauteurPanneau) {
  // The picture keeps its own size only if it covers the panel both ways. An 800 x 600 picture
  // does so in a 700 x 500 panel, where its right and bottom edges are cut off; in a 900 x 500
  // panel it is stretched instead.
  if (largeurImage >= largeurPanneau && hauteurImage >= hauteurPanneau) return {true, largeurImage, hauteurImage};
  return {false, largeurPanneau, hauteurPanneau};
}

TFicheLogo::TFicheLogo(TComponent* owner, TWinControl* fenetre) : TQSSkinFrame(owner) {
  PanelLogo = new TPanel(this);
  PanelLogo->SetParent(this);
  PanelLogo->SetAlign(alClient);
  PanelLogo->SetBevelOuter(bvNone);
  PanelLogo->SetParentColor(true);
  Logo = new TImage(PanelLogo);
  Logo->SetParent(PanelLogo);
  Logo->SetCenter(true);
  Logo->SetStretch(true);
  PanelLogo->OnResize = [this](TObject* s) { PanelLogoResize(s); };
  FormCreate(fenetre);
}

void TFicheLogo::FormCreate(TWinControl* fenetre) {
  std::unique_ptr<TGraphic> image(ChargerImageRessource(TJPEGImage::StaticClass(), "AccueilZVMonoposte"));
  if (image) Logo->Picture()->SetGraphic(image.get());
  // Only the parent changes: the panel shows in the given window but still belongs to this frame
  // and is destroyed with it.
  if (fenetre) PanelLogo->SetParent(fenetre);
  PanelLogo->Show();
  PanelLogo->Repaint();
  Logo->SetAlign(alClient);
  // Called directly so that the layout fits the picture just loaded without waiting for a resize.
  PanelLogoResize(PanelLogo);
}

void TFicheLogo::PanelLogoResize(TObject*) {
  const TDispositionLogo d =
      DispositionLogo(Logo->Picture()->Width(), Logo->Picture()->Height(), PanelLogo->Width(), PanelLogo->Height());
  if (d.TailleImage) {
    // The alignment goes first, as alClient would impose the panel's size over the bounds set
    // below.
    Logo->SetAlign(alNone);
    Logo->SetStretch(false);
    Logo->SetCenter(false);
    Logo->SetAutoSize(true);
    Logo->SetBounds(0, 0, d.Largeur, d.Hauteur);
  } else {
    // Automatic sizing goes off before the picture is aligned to the panel, or the picture's own
    // size would compete with it. Centring needs no reset, since a stretched picture fills the
    // whole area.
    Logo->SetAutoSize(false);
    Logo->SetStretch(true);
    Logo->SetAlign(alClient);
  }
}
