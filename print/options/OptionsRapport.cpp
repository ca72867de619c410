#include "print/options/OptionsRapport.h"

THook<TEtatImprimante()> EtatImprimanteHook;
THook<void(const std::string& cle, void* parametre)> OuvrirImpressionHook;

namespace {

// Writing: each value replaces what the path held.
void Ecrire(TProprietes& p, const std::string& chemin, bool b) {
  TypeValeurProp v;
  BooleenEnValeurProp(b, v);
  p.EcrireValeur(chemin, v);
}
void Ecrire(TProprietes& p, const std::string& chemin, Integer i) {
  TypeValeurProp v;
  EntierEnValeurProp(i, v);
  p.EcrireValeur(chemin, v);
}
void EcrireReel(TProprietes& p, const std::string& chemin, Extended e) {
  TypeValeurProp v;
  ExtendedEnValeurProp(e, v);
  p.EcrireValeur(chemin, v);
}
void Ecrire(TProprietes& p, const std::string& chemin, const std::string& s) {
  TypeValeurProp v;
  ChaineEnValeurProp(s, v);
  p.EcrireValeur(chemin, v);
}

// Reading: only the paths that exist; a value of another kind raises the
// type mismatch.
void Lire(const TProprietes& p, const std::string& chemin, bool& b) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) b = ValeurPropEnBooleen(v);
}
void Lire(const TProprietes& p, const std::string& chemin, Integer& i) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) i = ValeurPropEnEntier(v);
}
void LireReel(const TProprietes& p, const std::string& chemin, Extended& e) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) e = ValeurPropEnExtended(v);
}
void Lire(const TProprietes& p, const std::string& chemin, std::string& s) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) s = ValeurPropEnChaine(v);
}

// The subtree at a path, created empty when absent.
TProprietes& SousArbre(TProprietes& p, const std::string& chemin) {
  TypeValeurProp v;
  if (!p.Chercher(chemin, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    p.Ranger(chemin, new TValeurProp(v), true);
    p.Chercher(chemin, v);
  }
  return *ValeurPropEnProprietes(v);
}
// The subtree at a path, or nullptr.
const TProprietes* SousArbreLu(const TProprietes& p, const std::string& chemin) {
  TypeValeurProp v;
  if (!p.Chercher(chemin, v) || v.Genre != tvProprietes) return nullptr;
  return ValeurPropEnProprietes(v);
}

void EcrirePolice(TProprietes& p, const std::string& nom, const TPoliceImpression& police) {
  Ecrire(p, nom + ".TailleSouhaitee", police.TailleSouhaitee);
  Ecrire(p, nom + ".TailleMin", police.TailleMin);
  Ecrire(p, nom + ".Nom", police.Nom);
}
void LirePolice(const TProprietes& p, const std::string& nom, TPoliceImpression& police) {
  Lire(p, nom + ".TailleSouhaitee", police.TailleSouhaitee);
  Lire(p, nom + ".TailleMin", police.TailleMin);
  Lire(p, nom + ".Nom", police.Nom);
}

void EcrireRendu(TProprietes& p, const TRenduImage& r) {
  Ecrire(p, "FormatDocument", r.Format);
  Ecrire(p, "TailleDocumentPersonnaliseX", r.Largeur);
  Ecrire(p, "TailleDocumentPersonnaliseY", r.Hauteur);
  Ecrire(p, "UniteDocumentPersonnalise", r.Unite);
}
void LireRendu(const TProprietes& p, TRenduImage& r) {
  Lire(p, "FormatDocument", r.Format);
  Lire(p, "TailleDocumentPersonnaliseX", r.Largeur);
  Lire(p, "TailleDocumentPersonnaliseY", r.Hauteur);
  Lire(p, "UniteDocumentPersonnalise", r.Unite);
}

// The printer's physical offsets in centimetres.
void MargesPhysiques(TMarges& m) {
  const TEtatImprimante e = EtatImprimanteHook();
  const Extended x = e.ResolutionX > 0 ? e.DecalageX * 2.54 / e.ResolutionX : 0;
  const Extended y = e.ResolutionY > 0 ? e.DecalageY * 2.54 / e.ResolutionY : 0;
  m.SetGauche(x);
  m.SetDroite(x);
  m.SetHaut(y);
  m.SetBas(y);
}

}  // namespace

Extended TMargesBase::Marge(Integer indice) const { return indice >= 0 && indice < 4 ? marges_[indice] : 0; }

void TMargesBase::DefinirMarge(Integer indice, Extended valeur) {
  if (indice >= 0 && indice < 4) marges_[indice] = valeur;
}

Extended TMargesBase::MargeMm(Integer indice) const {
  const Extended m = Marge(indice);
  switch (unite_) {
    case impCentimetre:
      return m * 10;
    case impInch:
      return m * 25.4;
    case impPixel: {
      const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
      const Integer px = static_cast<Integer>(m);
      return indice % 2 == 0 ? c.PixelsVersMmX(px) : c.PixelsVersMmY(px);
    }
  }
  return m;
}

void TMargesBase::Copier(const TMargesBase& source) {
  unite_ = source.unite_;
  for (Integer i = 0; i < 4; ++i) marges_[i] = source.marges_[i];
}

void TRenduImage::DimensionsPersonnaliseesDixiemesMm(Integer& largeur, Integer& hauteur) const {
  const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  largeur = ArrondiEntierPair(c.PixelsVersMmX(Largeur) * 10);
  hauteur = ArrondiEntierPair(c.PixelsVersMmY(Hauteur) * 10);
}

void TOptionsCibleImprimante::LireMargesImprimante() { MargesPhysiques(MargesMinimales); }

void TOptionsCibleImprimante::LireProprietes(const TProprietes& p) {
  Lire(p, "CopiesTriees", CopiesTriees);
  Lire(p, "FormatPapier", FormatPapier);
  Lire(p, "NoirEtBlanc", NoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProprietes(TProprietes& p) const {
  Ecrire(p, "CopiesTriees", CopiesTriees);
  Ecrire(p, "FormatPapier", FormatPapier);
  Ecrire(p, "NoirEtBlanc", NoirEtBlanc);
}

TOptionsCibleEmail::TOptionsCibleEmail() { MargesPhysiques(MargesMinimales); }

void TOptionsCibleEmail::LireProprietes(const TProprietes& p) {
  LireRendu(p, Rendu);
  Lire(p, "DocumentImprimable", DocumentImprimable);
  Lire(p, "ApercuDansEditeur", ApercuDansEditeur);
  Lire(p, "AjusterDansEditeur", AjusterDansEditeur);
  Lire(p, "TypeDocument", TypeDocument);
  if (!DocumentImprimable && !ApercuDansEditeur) DocumentImprimable = true;
}

void TOptionsCibleEmail::EcrireProprietes(TProprietes& p) const {
  EcrireRendu(p, Rendu);
  Ecrire(p, "DocumentImprimable", DocumentImprimable);
  Ecrire(p, "ApercuDansEditeur", ApercuDansEditeur);
  Ecrire(p, "AjusterDansEditeur", AjusterDansEditeur);
  Ecrire(p, "TypeDocument", TypeDocument);
}

void TOptionsCiblePDF::LireProprietes(const TProprietes& p) {
  LireRendu(p, Rendu);
  Lire(p, "UnDocumentParRessource", UnDocumentParRessource);
  Lire(p, "OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::EcrireProprietes(TProprietes& p) const {
  EcrireRendu(p, Rendu);
  Ecrire(p, "UnDocumentParRessource", UnDocumentParRessource);
  Ecrire(p, "OuvertureDossier", OuvertureDossier);
}

void TOptionsRapport::LireProprietes(const TProprietes& p) {
  Lire(p, "Orientation", Orientation);
  Lire(p, "Page.Pied", ImprimerPied);
  Lire(p, "Page.Entete.NomBase", ImprimerNomBase);
  Lire(p, "Page.Entete.NomEtablissement", ImprimerEtablissement);
  Lire(p, "Page.Entete.NumPage", ImprimerNumPage);
  Lire(p, "Page.Entete.Date", ImprimerDate);
  static const char* const kMarges[4] = {"Gauche", "Haut", "Droite", "Bas"};
  for (Integer i = 0; i < 4; ++i) {
    Extended m = Marges.Marge(i);
    LireReel(p, std::string("Page.Marges.") + kMarges[i], m);
    Marges.DefinirMarge(i, m);
  }
  LirePolice(p, "PolicePied", PolicePied);
  if (const TProprietes* c = SousArbreLu(p, "CibleImprimante")) CibleImprimante.LireProprietes(*c);
  if (const TProprietes* c = SousArbreLu(p, "CibleEmail")) CibleEmail.LireProprietes(*c);
  if (const TProprietes* c = SousArbreLu(p, "CiblePDF")) CiblePDF.LireProprietes(*c);
}

void TOptionsRapport::EcrireProprietes(TProprietes& p) const {
  Ecrire(p, "Orientation", Orientation);
  Ecrire(p, "Page.Pied", ImprimerPied);
  Ecrire(p, "Page.Entete.NomBase", ImprimerNomBase);
  Ecrire(p, "Page.Entete.NomEtablissement", ImprimerEtablissement);
  Ecrire(p, "Page.Entete.NumPage", ImprimerNumPage);
  Ecrire(p, "Page.Entete.Date", ImprimerDate);
  EcrireReel(p, "Page.Marges.Haut", Marges.Haut());
  EcrireReel(p, "Page.Marges.Bas", Marges.Bas());
  EcrireReel(p, "Page.Marges.Gauche", Marges.Gauche());
  EcrireReel(p, "Page.Marges.Droite", Marges.Droite());
  EcrirePolice(p, "PolicePied", PolicePied);
  CibleImprimante.EcrireProprietes(SousArbre(p, "CibleImprimante"));
  CibleEmail.EcrireProprietes(SousArbre(p, "CibleEmail"));
  CiblePDF.EcrireProprietes(SousArbre(p, "CiblePDF"));
}

void TOptionsRapportListe::LireProprietes(const TProprietes& p) {
  TOptionsRapport::LireProprietes(p);
  Lire(p, "AvecEntete", AvecEntete);
  Lire(p, "AvecPied", AvecPied);
  Lire(p, "TexteEntete", TexteEntete);
  Lire(p, "TextePied", TextePied);
  LirePolice(p, "Police", Police);
}

void TOptionsRapportListe::EcrireProprietes(TProprietes& p) const {
  TOptionsRapport::EcrireProprietes(p);
  Ecrire(p, "AvecEntete", AvecEntete);
  Ecrire(p, "AvecPied", AvecPied);
  Ecrire(p, "TexteEntete", TexteEntete);
  Ecrire(p, "TextePied", TextePied);
  EcrirePolice(p, "Police", Police);
}
