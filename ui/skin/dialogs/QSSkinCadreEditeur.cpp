/*
 * Shows an RTF document in a native rich-text editor and scrolls it with two skinned bars that
 * belong to the frame. Text from a string or a named file is parsed into document_; Afficher
 * writes it into the editor and records the links by character position, and ActualiserBarres then
 * derives the bars from the estimated text height. In design mode GetRTFText goes the other way
 * and rebuilds a document from the editor. Construire creates the controls, and until it has run
 * the setters only store their values.
 */
#include "ui/skin/dialogs/QSSkinCadreEditeur.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Paths.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Forms.h"
#include "ui/skin/dialogs/QSBoiteDeDialogue.h"

THook<void(const std::string& url)> OuvrirLienHook{[](const std::string& url) { OpenUrl(url); }};
THook<std::string()> DossierFichiersRTFHook{[] { return FindShippedFile("rtf"); }};

namespace {

constexpr Integer kLargeurBarre = 19;

// The product is widened to 64 bits before dividing, and the result is truncated. At 96 dots per
// inch 422 pixels give 6330 twips, and 6330 twips give 422 pixels back.
Integer PixelsEnTwips(Integer px) { return Integer(Int64(px) * 1440 / Screen->PixelsPerInch()); }
Integer TwipsEnPixels(Integer tw) { return Integer(Int64(tw) * Screen->PixelsPerInch() / 1440); }

}  // namespace

bool LienWebAccepte(const std::string& url) {
  const auto commence = [&](const char* prefixe) {
    const size_t n = std::char_traits<char>::length(prefixe);
    // The address must be longer than the prefix, so a bare "http:" is refused.
    if (url.size() <= n) return false;
    // Only the address is lowered, so the prefixes passed in must be lower case. The cast matters
    // because tolower is undefined for negative char values.
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefixe[i]) return false;
    return true;
  };
  if (!commence("http:") && !commence("https:")) return false;
  // Without the cast, bytes from 0x80 up could be negative chars and would count as blanks.
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Works in two stages: the name is refused on its characters alone, then the resolved path is
// compared with the resolved folder, which catches a symbolic link leading elsewhere. The
// error_code overloads turn a missing folder or file into an empty result instead of an exception.
std::string CheminFichierRTF(const std::string& dossier, const std::string& nom) {
  namespace fs = std::filesystem;
  if (dossier.empty() || nom.empty() || nom.find_first_of("/\\:") != std::string::npos ||
      nom.find("..") != std::string::npos)
    return std::string();
  std::error_code e;
  const fs::path base = fs::canonical(dossier, e);
  if (e) return std::string();
  const fs::path fichier = fs::canonical(base / (nom + ".rtf"), e);
  if (e || !fs::is_regular_file(fichier, e)) return std::string();
  // The added slash stops a sibling folder from matching: "/x/rtf2/a.rtf" starts with "/x/rtf" but
  // not with "/x/rtf/".
  const std::string b = base.string() + "/", f = fichier.string();
  return f.compare(0, b.size(), b) == 0 ? f : std::string();
}

TQSSkinCadreEditeur::TQSSkinCadreEditeur(TComponent* owner) : TQSFrame(owner) {}

// The editor is created after both bars, so a non-null Editeur also tells the other methods that
// the bars exist.
bool TQSSkinCadreEditeur::Construire() {
  SetBounds(0, 0, 422, 288);
  SetAutoScroll(false);  // no frame scroll bars: the frame's own skinned ones serve
  SetTabStop(true);
  FScrollBarVert = new TQSbsSkinScrollBar(this);
  FScrollBarVert->SetKind(sbVertical);
  FScrollBarVert->SetWidth(kLargeurBarre);
  FScrollBarVert->SetVisible(false);
  FScrollBarVert->SetParent(this);
  FScrollBarVert->OnChange = [this](TObject* s) { BarreVertChange(s); };
  FScrollBarHor = new TQSbsSkinScrollBar(this);
  FScrollBarHor->SetKind(sbHorizontal);
  FScrollBarHor->SetHeight(kLargeurBarre);
  FScrollBarHor->SetPageSize(30);
  FScrollBarHor->SetVisible(false);
  FScrollBarHor->SetParent(this);
  FScrollBarHor->OnChange = [this](TObject* s) { BarreHorChange(s); };
  Editeur = new TRichEdit(this);
  Editeur->SetParent(this);
  Editeur->BorderStyle = bsNone;
  Editeur->SetScrollBars(ssNone);
  Editeur->SetColor(clWhite);
  Editeur->SetBounds(0, 0, Width(), Height());
  // The click has already moved the caret when the button is released, so SelStart gives the
  // character to look up. Design mode keeps clicks for editing.
  Editeur->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer, Integer) {
    if (b != mbLeft || mode_ != QSMVisualisation) return;
    const std::string lien = LienEnPosition(Editeur->SelStart());
    if (!lien.empty()) EditeurHyperLinkEvent(lien);
  };
  Editeur->OnChange = [this](TObject*) {
    if (HauteurTexte() != hauteurTexte_) ActualiserBarres();
  };
  // The page starts as the frame's own size: 422 by 288 pixels is 6330 by 4320 twips at 96 dots
  // per inch.
  page_ = {PixelsEnTwips(Width()), PixelsEnTwips(Height())};
  SetMode(QSMVisualisation);
  Disposer();
  return true;
}

void TQSSkinCadreEditeur::SetMode(TQSModeEditeur m) {
  mode_ = m;
  if (!Editeur) return;
  Editeur->SetReadOnly(m == QSMVisualisation);
  Editeur->SetCursor(crDefault);
}

// An empty name only clears the stored one and leaves the text shown. A file that is refused or
// cannot be parsed empties the stored name and shows an empty document, since d is assigned only
// when parsing succeeds.
void TQSSkinCadreEditeur::SetFichierRTF(const std::string& nom) {
  fichierRTF_ = nom;
  if (!Editeur || nom.empty()) return;
  const std::string chemin = CheminFichierRTF(DossierFichiersRTFHook(), nom);
  TDocumentRtf d;
  if (chemin.empty()) {
    fichierRTF_.clear();
  } else {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    try {
      d = LireRtf(ss.str());
    } catch (const ERtf&) {
      fichierRTF_.clear();
    }
  }
  SetDocument(d);
  AjusterTailleAuTexte();
  Invalidate();
}

void TQSSkinCadreEditeur::SetHeader(const TPageEditeur& page) {
  page_ = page;
  AjusterTailleAuTexte();
}

// View mode writes document_ directly. Design mode selects the characters one at a time to read
// their attributes, so the user's selection is saved first and put back at the end.
std::string TQSSkinCadreEditeur::GetRTFText() const {
  if (mode_ == QSMVisualisation || !Editeur) return EcrireRtf(document_);
  // In design mode the text may have changed: read it back with its runs.
  TDocumentRtf d;
  const std::string texte = Editeur->Text();
  TCustomRichEdit* e = Editeur;
  const Integer debut = e->SelStart(), longueur = e->SelLength();
  size_t i = 0;
  while (i < texte.size()) {
    // A line break takes two positions, as in Afficher. The extra paragraph keeps the empty first
    // line of a text that begins with a break.
    if (texte.compare(i, 2, "\r\n") == 0) {
      if (d.Paragraphes.empty()) d.NouveauParagraphe();
      d.NouveauParagraphe();
      i += 2;
      continue;
    }
    e->SetSelStart(Integer(i));
    e->SetSelLength(1);
    TAttributsRtf a;
    a.Police = e->SelAttributes()->Name();
    a.Taille = e->SelAttributes()->Size();
    const TFontStyles s = e->SelAttributes()->Style();
    a.Gras = s.Contains(fsBold);
    a.Italique = s.Contains(fsItalic);
    a.Souligne = s.Contains(fsUnderline);
    a.Couleur = Cardinal(e->SelAttributes()->Color()) & 0xFFFFFF;
    a.Lien = LienEnPosition(Integer(i));
    d.Ajouter(std::string(1, texte[i]), a);
    ++i;
  }
  e->SetSelStart(debut);
  e->SetSelLength(longueur);
  return EcrireRtf(d);
}

void TQSSkinCadreEditeur::SetRTFText(const std::string& rtf) {
  TDocumentRtf d;
  try {
    d = LireRtf(rtf);
  } catch (const ERtf&) {
    d = TDocumentRtf();
  }
  SetDocument(d);
}

// document_ must be set first, because both calls below read it.
void TQSSkinCadreEditeur::SetDocument(const TDocumentRtf& d) {
  document_ = d;
  Afficher();
  ActualiserBarres();
}

// The whole text goes in first, then each run is selected by position and given its attributes.
// Links are cleared before the editor test so that none survive from the previous document.
void TQSSkinCadreEditeur::Afficher() {
  liens_.clear();
  if (!Editeur) return;
  // The runs' attributes live in the native editor (made once the frame
  // is on a form; SetParent shows the text again then).
  if (GetParentForm(Editeur)) {
    Editeur->HandleNeeded();
    Editeur->SetScrollBars(ssNone);  // the frame's own bars stand for the editor's
  }
  Editeur->SetText(document_.TexteBrut());
  // Positions count the two characters of each line break: with paragraphs "Oui" and "Non", the
  // first run starts at 0 and the second at 5.
  Integer pos = 0;
  for (size_t p = 0; p < document_.Paragraphes.size(); ++p) {
    if (p) pos += 2;
    for (const TSegmentRtf& s : document_.Paragraphes[p].Segments) {
      Editeur->SetSelStart(pos);
      Editeur->SetSelLength(Integer(s.Texte.size()));
      TTextAttributes* a = Editeur->SelAttributes();
      a->SetName(s.Attributs.Police);
      a->SetSize(s.Attributs.Taille);
      TFontStyles st;
      if (s.Attributs.Gras) st.Include(fsBold);
      if (s.Attributs.Italique) st.Include(fsItalic);
      if (s.Attributs.Souligne) st.Include(fsUnderline);
      a->SetStyle(st);
      a->SetColor(TColor(s.Attributs.Couleur));
      if (!s.Attributs.Lien.empty()) liens_.push_back({pos, Integer(s.Texte.size()), s.Attributs.Lien});
      pos += Integer(s.Texte.size());
    }
  }
  Editeur->SetSelStart(0);
  Editeur->SetSelLength(0);
}

std::string TQSSkinCadreEditeur::LienEnPosition(Integer position) const {
  // The end is exclusive: a link at 5 of length 3 covers positions 5, 6 and 7.
  for (const TLien& l : liens_)
    if (position >= l.Debut && position < l.Debut + l.Longueur) return l.Url;
  return std::string();
}

void TQSSkinCadreEditeur::EditeurHyperLinkEvent(const std::string& url) {
  if (LienWebAccepte(url)) OuvrirLienHook(url);
}

// An estimate: one line per paragraph, each as high as the tallest run, with wrapped lines not
// counted. Three paragraphs whose largest run is 12 points give 3 * (12 * 96 / 72 + 4) = 60
// pixels, if the default line is no higher than 20.
Integer TQSSkinCadreEditeur::HauteurTexte() const {
  if (!Editeur) return 0;
  TCanvas c;
  c.Font()->Assign(*Editeur->Font());
  const Integer ligne = std::max<Integer>(1, c.TextHeight("Wq"));
  Integer lignes = 0, plusHaute = ligne;
  for (const TParagrapheRtf& p : document_.Paragraphes) {
    ++lignes;
    for (const TSegmentRtf& s : p.Segments) plusHaute = std::max(plusHaute, s.Attributs.Taille * 96 / 72 + 4);
  }
  (void)ligne;
  return std::max<Integer>(1, lignes * plusHaute);
}

void TQSSkinCadreEditeur::AjusterTailleAuTexte() {
  const Integer largeur = TwipsEnPixels(page_.Largeur), hauteur = TwipsEnPixels(page_.Hauteur);
  if (largeur <= 0 || hauteur <= 0) return;
  // Without a type the frame takes the page size itself; otherwise the enclosing dialog, if there
  // is one, is resized around it.
  if (type_ == QSAucun) {
    SetBounds(Left(), Top(), largeur, hauteur);
  } else if (TQSCustomBoiteDeDialogue* boite = TQSCustomBoiteDeDialogue::BoiteDeDialogueParente(this)) {
    boite->SetHauteurContenu(hauteur);
    boite->SetLargeurContenu(largeur);
  }
  Disposer();
}

void TQSSkinCadreEditeur::SetParent(TWinControl* parent) {
  // Read before the base call, which may create the window; afterwards the test could no longer
  // tell that the attributes still have to be applied.
  const bool sansFenetre = Editeur && !Editeur->HandleAllocated();
  TQSFrame::SetParent(parent);
  if (sansFenetre && parent && GetParentForm(this)) Afficher();
}

void TQSSkinCadreEditeur::Resize() {
  TQSFrame::Resize();
  FrameResize();
}

void TQSSkinCadreEditeur::FrameResize() { Disposer(); }

void TQSSkinCadreEditeur::Disposer() {
  if (!Editeur) return;
  FScrollBarVert->SetVisible(false);
  FScrollBarHor->SetVisible(false);
  FScrollBarVert->SetBounds(Width() - 18, 0, kLargeurBarre, Height());
  FScrollBarHor->SetBounds(0, Height() - 18, Width(), kLargeurBarre);
  Editeur->SetBounds(0, 0, Width(), Height());
  ActualiserBarres();
}

void TQSSkinCadreEditeur::ActualiserBarres() {
  if (!Editeur) return;
  hauteurTexte_ = HauteurTexte();
  const bool avant = FScrollBarVert->Visible();
  const bool visible = Height() < hauteurTexte_;
  FScrollBarVert->SetVisible(visible);
  FScrollBarHor->SetVisible(visible);
  // Skipped only when the bars were hidden and stay hidden, as the editor then already fills the
  // frame.
  if (visible != avant || visible)
    Editeur->SetBounds(0, 0, std::max(0, Width() - (visible ? 18 : 0)), std::max(0, Height() - (visible ? 18 : 0)));
  if (visible) {
    FScrollBarVert->SetHeight(std::max(0, Height() - 18));
    // The thumb is proportional to the visible share: a frame 288 high with a text of 600 has a
    // bar of 270 and a page of 270 * 288 / 600 = 129.
    const Integer page = std::max<Integer>(1, FScrollBarVert->Height() * Height() / std::max(1, hauteurTexte_));
    // While the flag is up, BarreVertChange ignores changes made here, so refreshing the bar does
    // not scroll the text.
    majBarreVert_ = true;
    FScrollBarVert->SetPageSize(0);
    FScrollBarVert->SetParams(Integer(Editeur->Perform(EM_GETFIRSTVISIBLELINE, 0, 0)), 0,
                              std::max(0, hauteurTexte_ + page - Editeur->Height()));
    FScrollBarVert->SetPageSize(page);
    FScrollBarVert->SmallChange = page;
    FScrollBarVert->LargeChange = TwipsEnPixels(page_.Hauteur);
    majBarreVert_ = false;
    FScrollBarHor->SetWidth(std::max(0, Width() - 18));
    majBarreHor_ = true;
    FScrollBarHor->SetPageSize(0);
    FScrollBarHor->SetParams(0, 0, Width());
    FScrollBarHor->SetPageSize(std::max<Integer>(1, FScrollBarHor->Width() * Width() / std::max(1, Editeur->Width())));
    majBarreHor_ = false;
  }
}

void TQSSkinCadreEditeur::BarreVertChange(TObject*) {
  if (majBarreVert_ || !Editeur) return;
  const Integer premiere = Integer(Editeur->Perform(EM_GETFIRSTVISIBLELINE, 0, 0));
  TCanvas c;
  c.Font()->Assign(*Editeur->Font());
  const Integer ligne = std::max<Integer>(1, c.TextHeight("Wq"));
  // EM_LINESCROLL takes a relative number of lines, hence the subtraction of the first visible
  // line.
  Editeur->Perform(EM_LINESCROLL, 0, FScrollBarVert->Position() / ligne - premiere);
}

void TQSSkinCadreEditeur::BarreHorChange(TObject*) {
  if (majBarreHor_ || !Editeur) return;
  // The position travels in the high word of the message parameter, so only its low 16 bits are
  // passed.
  Editeur->Perform(WM_HSCROLL, MakeLong(SB_THUMBPOSITION, Word(FScrollBarHor->Position())), 0);
}
