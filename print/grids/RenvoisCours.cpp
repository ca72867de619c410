/*
 * Keeps the numbered footnotes of each grid and turns them into canvas drawings or HTML.
 * TRenvoisCoursImp owns one table per grid key and the number counter those tables share; a table
 * draws from that counter when AjouterRenvoi meets a content it does not hold yet. For the canvas,
 * Morceaux flattens a footnote into styled pieces, which are then measured or drawn on one line or
 * wrapped in a block. The HTML methods read the stored pieces directly. Grids are meant to be
 * filled one after another, since a grid's last number is computed from its first number and its
 * count.
 */
#include "print/grids/RenvoisCours.h"

#include <algorithm>

#include "framework/EntitesSgml.h"
#include "framework/Traduction.h"
#include "print/framework/ImpressionDessin.h"

namespace {

const char* const kCRLF = "\r\n";

// The text put before a piece that continues the same line. A nullptr means that the kind has no
// separator, so callers test the result before they measure or write it.
const char* Separateur(Byte genre) {
  switch (genre) {
    case InfoSuiteTiret: return " - ";
    case InfoSuiteVirgule: return ", ";
    default: return nullptr;
  }
}

}  // namespace

// Order counts too: the same pieces in another order make another content.
bool TInfosCours::Egal(const TypeInfosCours& autres) const {
  if (autres.size() != Infos.size()) return false;
  for (std::size_t i = 0; i < Infos.size(); ++i) {
    const TypeInfoCours &a = Infos[i], &b = autres[i];
    if (a.Texte != b.Texte || a.Style != b.Style || a.Genre != b.Genre) return false;
  }
  return true;
}

TFontStyles StylesPolice(Byte style) {
  TFontStyles s;
  if (style & StyleGras) s.Include(fsBold);
  if (style & StyleItalique) s.Include(fsItalic);
  if (style & StyleSouligne) s.Include(fsUnderline);
  if (style & StyleBarre) s.Include(fsStrikeOut);
  return s;
}

std::string EchapperTexteHtml(const std::string& texte) {
  // The four references of SGML only: every other character outside
  // US-ASCII becomes a numeric reference.
  static TEntitesSgml entites;
  TNoeudTexteSgml noeud(&entites, false);
  // The text goes in as code page 1252 and comes out as code page 20127 (US-ASCII), which is what
  // forces accented letters into numeric references.
  noeud.SetTexteSgml(1252, texte);
  return noeud.GetTexteAnsi(20127);
}

// --- TRenvoisCoursGrille ----------------------------------------------------------

TRenvoisCoursGrille::TRenvoisCoursGrille(TRenvoisCoursImp* proprietaire, std::string titre)
    : proprietaire_(proprietaire), titre_(std::move(titre)) {}

// Compares with each footnote of this grid in turn, so the same text in two grids gets two
// numbers. The counter moves only when nothing matches.
Cardinal TRenvoisCoursGrille::AjouterRenvoi(const TypeInfosCours& infos) {
  for (const auto& [n, r] : renvois_)
    if (r->Egal(infos)) return n;
  Cardinal n = proprietaire_->NumeroSuivant();
  renvois_[n] = std::make_unique<TInfosCours>(infos);
  // 0 marks a grid without footnotes, which works because the run's numbers start at 1.
  if (premier_ == 0) premier_ = n;
  return n;
}

TRenvoisCoursGrille::TypeArrayNumerosRenvois TRenvoisCoursGrille::NumerosRenvois() const {
  TypeArrayNumerosRenvois r;
  r.reserve(renvois_.size());
  for (const auto& e : renvois_) r.push_back(e.first);
  return r;
}

// Relies on the grid's numbers being consecutive: with first number 4 and three footnotes the last
// is 4 + 3 - 1 = 6. Numbers drawn by another grid in between would break this.
Cardinal TRenvoisCoursGrille::DernierNumero() const {
  if (premier_ == 0 && renvois_.empty()) return 0;
  return premier_ + Cardinal(renvois_.size()) - 1;
}

const TypeInfosCours* TRenvoisCoursGrille::Renvoi(Cardinal n) const {
  auto it = renvois_.find(n);
  return it == renvois_.end() ? nullptr : &it->second->Infos;
}

// Not const, because the kind of the first piece is changed in the stored footnote and not just in
// the returned list; Egal compares with the new kind from then on.
std::vector<TRenvoisCoursGrille::Morceau> TRenvoisCoursGrille::Morceaux(Cardinal n) {
  std::vector<Morceau> m;
  auto it = renvois_.find(n);
  if (it == renvois_.end()) return m;
  TypeInfosCours& infos = it->second->Infos;
  if (!infos.empty()) infos[0].Genre = InfoNouvelleLigneTexte;
  // This piece is added even when the course has no pieces, so an empty result from here means
  // only that the number is unknown.
  m.push_back({"(" + std::to_string(n) + ") ", 0, InfoNouvelleLigne});
  for (const TypeInfoCours& i : infos) m.push_back({i.Texte, i.Style, i.Genre});
  m.push_back({" ; ", 0, InfoAccolee});
  return m;
}

// Must walk the pieces exactly as ImprimerRenvoiSurLigne does, separators in plain style included,
// or the measured width will not match the drawing.
Integer TRenvoisCoursGrille::LargeurRenvoi(Cardinal n, TCanvas* c, const TPoliceImpression& police) {
  std::vector<Morceau> morceaux = Morceaux(n);
  if (morceaux.empty()) return 0;
  TGardePolice garde(c);
  TDessinImp::DefinirPolice(c->Font(), police.Nom, police.TailleSouhaitee);
  c->Font()->SetColor(clBlack);
  Integer l = 0;
  for (const Morceau& m : morceaux) {
    if (const char* sep = Separateur(m.Genre)) {
      // The separator belongs to neither neighbour, so it is measured without the style of the
      // piece before it, which is still set on the font.
      c->Font()->SetStyle(TFontStyles());
      l += c->TextWidth(sep);
    }
    c->Font()->SetStyle(StylesPolice(m.Style));
    l += c->TextWidth(m.Texte);
  }
  return l;
}

void TRenvoisCoursGrille::ImprimerRenvoiSurLigne(Cardinal n, TCanvas* c, const TRect& r,
                                                 const TPoliceImpression& police) {
  std::vector<Morceau> morceaux = Morceaux(n);
  if (morceaux.empty()) return;
  TGardePolice garde(c);
  TDessinImp::DefinirPolice(c->Font(), police.Nom, police.TailleSouhaitee);
  c->Font()->SetColor(clBlack);
  TRect curseur = r;
  auto ecrire = [&](const std::string& t) {
    Integer l = c->TextWidth(t);
    // Only the left edge and the height come from the caller's rectangle. The right edge follows
    // the text's width, so a long footnote runs past the rectangle.
    TRect z = curseur;
    z.Right = z.Left + l;
    TDessinImp::EcrireTexte(c, z, t, AlignementGauche, 2, false);
    curseur.Left += l;
  };
  for (const Morceau& m : morceaux) {
    if (const char* sep = Separateur(m.Genre)) {
      c->Font()->SetStyle(TFontStyles());
      ecrire(sep);
    }
    c->Font()->SetStyle(StylesPolice(m.Style));
    ecrire(m.Texte);
  }
}

// Draws and measures with the same code, so that the line count asked for beforehand agrees with
// what is printed. Returns the last line used, not a count; an unknown footnote returns the
// starting line.
Integer TRenvoisCoursGrille::Dessiner(Cardinal n, TBlocImpression& bloc, Integer ligne,
                                      const TPoliceImpression& police, bool mesurer) {
  std::vector<Morceau> morceaux = Morceaux(n);
  if (morceaux.empty()) return ligne;
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  Integer dc = 0;
  if (!mesurer) {
    dc = c->SaveDC();
    // Keeps inside the block a piece that is wider than a whole line, as such a piece is moved to
    // a new line but never split.
    c->IntersectClipRect(bloc.Rect);
  }
  TDessinImp::DefinirPolice(c->Font(), police.Nom, police.TailleSouhaitee);
  c->Font()->SetColor(clBlack);
  TRect curseur = bloc.RectangleLignes(ligne, 1, 1, 1);
  // A text at the cursor: one that passes the block's right edge goes to
  // the next line, text column, unless it is the course's first piece,
  // which stays and is cut.
  auto ecrire = [&](const std::string& t, bool coupable) {
    Integer l = c->TextWidth(t);
    bool couper = false;
    if (curseur.Left + l > bloc.Right()) {
      if (coupable) {
        couper = true;
      } else {
        ++ligne;
        curseur = bloc.RectangleLignes(ligne, 1, 1, 1);
      }
    }
    if (!mesurer) {
      TRect z = curseur;
      z.Right = couper ? bloc.Right() : z.Left + l;
      TDessinImp::EcrireTexte(c, z, t, AlignementGauche, 2, couper);
    }
    // Runs when measuring too: the cursor decides the line breaks, so both modes have to move it
    // alike.
    curseur.Left += l;
  };
  try {
    for (const Morceau& m : morceaux) {
      // The number starts in column 0 and the course's first piece jumps to column 1 on the same
      // line; later pieces follow the cursor.
      if (m.Genre == InfoNouvelleLigne) curseur = bloc.RectangleLignes(ligne, 0, 1, 1);
      else if (m.Genre == InfoNouvelleLigneTexte) curseur = bloc.RectangleLignes(ligne, 1, 1, 1);
      if (const char* sep = Separateur(m.Genre)) {
        c->Font()->SetStyle(TFontStyles());
        ecrire(sep, false);
      }
      c->Font()->SetStyle(StylesPolice(m.Style));
      ecrire(m.Texte, m.Genre == InfoNouvelleLigneTexte);
    }
  } catch (...) {
    // The saved canvas state holds the clipping, so it is given back on failure as well, before
    // the exception goes on.
    if (!mesurer) c->RestoreDC(dc);
    throw;
  }
  if (!mesurer) c->RestoreDC(dc);
  return ligne;
}

void TRenvoisCoursGrille::ImprimerRenvoi(Cardinal n, TBlocImpression& bloc, Integer& ligne,
                                         const TPoliceImpression& police) {
  ligne = Dessiner(n, bloc, ligne, police, false);
}

Integer TRenvoisCoursGrille::NombreLignesRenvoi(Cardinal n, TBlocImpression& bloc, Integer ligne,
                                                const TPoliceImpression& police) {
  return Dessiner(n, bloc, ligne, police, true) - ligne + 1;
}

// Returns the number of lines, and `ligne` is a local copy; the callers move their own position.
Integer TRenvoisCoursGrille::Titre(TBlocImpression& bloc, Integer ligne, bool suite, bool mesurer) {
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  std::string texte = titre_;
  if (suite) texte += " " + TraduireCle("SupConstSuiteEntreParentheses");
  c->Font()->SetStyle(StylesPolice(StyleGras));
  c->Font()->SetColor(clBlack);
  std::vector<std::string> lignes;
  bool tout = TDessinImp::DecouperLigne(c, texte, bloc.Width(), " ", &lignes);
  for (const std::string& l : lignes) {
    if (!mesurer)
      TDessinImp::EcrireTexte(c, bloc.RectangleLignes(ligne, 0, 2, -1), l, AlignementGauche, 2, !tout);
    ++ligne;
  }
  return Integer(lignes.size());
}

void TRenvoisCoursGrille::ImprimerTitre(TBlocImpression& bloc, Integer& ligne, bool suite) {
  // Leaves `ligne` on the first line after the title, whereas ImprimerRenvoi leaves it on the last
  // line it used.
  ligne += Titre(bloc, ligne, suite, false);
}

Integer TRenvoisCoursGrille::NombreLignesTitre(TBlocImpression& bloc, bool suite) {
  return Titre(bloc, 0, suite, true);
}

// An unknown number leaves `texte` as it was, so rows can be accumulated in one string by calling
// this repeatedly.
void TRenvoisCoursGrille::LigneTableauHTML(Cardinal n, std::string& texte) const {
  const TypeInfosCours* infos = Renvoi(n);
  if (!infos) return;
  std::string contenu;
  for (std::size_t i = 0; i < infos->size(); ++i) {
    const TypeInfoCours& p = (*infos)[i];
    // The first piece never takes a separator, whatever its kind, since nothing stands before it
    // in the cell.
    if (i > 0) {
      if (p.Genre == InfoSuiteTiret) contenu += std::string(kCRLF) + " - ";
      else if (p.Genre == InfoSuiteVirgule) contenu += std::string(kCRLF) + ", ";
    }
    std::string style;
    if (p.Style & StyleGras) style += "font-weight:bold; ";
    if (p.Style & StyleItalique) style += "font-style:italic; ";
    if (p.Style & StyleSouligne) style += "text-decoration:underline; ";
    if (style.empty()) {
      contenu += EchapperTexteHtml(p.Texte);
    } else {
      contenu += std::string(kCRLF) + "<font style=\"" + style + "\">" + kCRLF + EchapperTexteHtml(p.Texte) + kCRLF +
                 "</font>";
    }
  }
  if (!contenu.empty()) contenu += " ; ";
  texte += std::string(kCRLF) + "<tr><td width=\"20px\" valign=\"top\">(" + std::to_string(n) + ")</td>" + kCRLF +
           "<td>" + kCRLF + contenu + kCRLF + "</td></tr>";
}

void TRenvoisCoursGrille::TexteHTML(Cardinal n, std::string& texte) const {
  // Replaces the caller's text, unlike LigneTableauHTML, which appends; an unknown number gives an
  // empty string.
  texte.clear();
  const TypeInfosCours* infos = Renvoi(n);
  if (!infos) return;
  for (std::size_t i = 0; i < infos->size(); ++i) {
    const TypeInfoCours& p = (*infos)[i];
    if (i > 0) {
      if (p.Genre == InfoSuiteTiret) texte += " - ";
      else if (p.Genre == InfoSuiteVirgule) texte += ", ";
    }
    std::string ouvrir;
    if (p.Style & StyleGras) ouvrir += "<b>";
    if (p.Style & StyleItalique) ouvrir += "<i>";
    if (p.Style & StyleSouligne) ouvrir += "<u>";
    std::string fermer;
    for (char ch : ouvrir) {
      fermer += ch;
      if (ch == '<') fermer += '/';
    }
    texte += ouvrir + EchapperTexteHtml(p.Texte) + fermer;
  }
  if (!texte.empty()) texte += ";";
}

// --- TRenvoisCoursImp -------------------------------------------------------------

void TRenvoisCoursImp::Vider() {
  grilles_.clear();
  suivant_ = 1;
}

TRenvoisCoursGrille* TRenvoisCoursImp::RenvoisGrille(Cardinal cle) const {
  auto it = grilles_.find(cle);
  return it == grilles_.end() ? nullptr : it->second.get();
}

// Pointers obtained earlier for the same key dangle after this call. The numbers of the replaced
// table are not given back; RetirerGrille does that.
TRenvoisCoursGrille* TRenvoisCoursImp::AjouterGrille(Cardinal cle, const std::string& titre) {
  auto& g = grilles_[cle];
  g = std::make_unique<TRenvoisCoursGrille>(this, titre);
  return g.get();
}

Cardinal TRenvoisCoursImp::PremiereGrille() const {
  // The map is sorted by key, so the first match is the smallest. As 0 means none, a grid stored
  // under key 0 could not be told apart from no result.
  for (const auto& [cle, g] : grilles_)
    if (g->Nombre() > 0) return cle;
  return 0;
}

void TRenvoisCoursImp::RetirerGrille(Cardinal cle) {
  auto it = grilles_.find(cle);
  if (it == grilles_.end()) return;
  // With footnotes 4 to 6 the counter goes from 7 back to 4. This suits the grid numbered last: a
  // later grid still holding 7 and up would see its numbers given out again. A grid without
  // footnotes leaves the counter alone.
  if (it->second->PremierNumero() > 0) suivant_ = it->second->PremierNumero();
  grilles_.erase(it);
}

std::string TRenvoisCoursImp::LibelleNumeroMax() const {
  Cardinal m = 0;
  for (const auto& e : grilles_) m = std::max(m, e.second->DernierNumero());
  if (m == 0) return "() ";
  // A largest number of 12 gives "(88) ", the same shape as the number piece made by Morceaux, so
  // one label can stand for all the numbers when a column width is chosen.
  return "(" + std::string(std::to_string(m).size(), '8') + ") ";
}
