/*
 * Turns a property tree into child elements of an XML node and back. Both directions use the
 * Balises table, indexed by the kind's number, so its order must follow that of the kinds. Ecrire
 * calls itself for nested trees, while Lire enters LireNiveau at level 1 so that the depth can be
 * counted. A text or tag that cannot be read raises part way, and the root tree keeps the
 * properties added before it.
 */
#include "database/SauvegardeurXML.h"

#include <memory>

#include "platform/Collation.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SXMLTagInconnu, "Tag de type inconnu : %s");
Q_RESOURCESTRING(SXMLProfondeur, "Propriétés XML imbriquées sur plus de %d niveaux");
Q_RESOURCESTRING(SXMLHexaIncorrect, "'%s' n'est pas une valeur hexadécimale correcte");
Q_RESOURCESTRING(SXMLBooleenIncorrect, "'%s' n'est pas une valeur booléenne correcte");

namespace {

const char* const Balises[] = {"Integer", "Cardinal", "Int64", "Extended", "String",
                               "Boolean", "Proprietes", "Set", "Blob", "TDateTime"};

// Pairs of digits into bytes; a lone last digit is not read.
std::vector<Byte> DepuisHexa(const std::string& texte) {
  std::vector<Byte> octets(texte.size() / 2);
  for (std::size_t i = 0; i < octets.size(); ++i) {
    // Each byte takes two digits, the high one first: "4F" gives 4 * 16 + 15 = 79. One bad digit
    // refuses the whole text.
    int a = HexDigitValue(texte[2 * i]), b = HexDigitValue(texte[2 * i + 1]);
    if (a < 0 || b < 0) throw EConvertError(Format(LoadResString(SXMLHexaIncorrect), {texte}));
    octets[i] = static_cast<Byte>(a * 16 + b);
  }
  return octets;
}

bool TexteEnBooleen(const std::string& s) {
  Int64 n;
  // Numbers are tried first, so "-1" as written by Ecrire is true and so is "1". The words True
  // and False are accepted in either case, and other text raises.
  if (TryStrToInt64(s, n)) return n != 0;
  if (CompareText(s, "True") == 0) return true;
  if (CompareText(s, "False") == 0) return false;
  throw EConvertError(Format(LoadResString(SXMLBooleenIncorrect), {s}));
}

}  // namespace

std::string TSauvegardeurXML::BaliseDeGenre(TTypeValeurProp genre) {
  // Tested before the lookup, which would otherwise read past the end of the table.
  if (genre > tvDouble) throw EExceptionSauvegardeurXML(Format(LoadResString(SXMLTagInconnu), {IntToStr(Integer(genre))}));
  return Balises[genre];
}

TTypeValeurProp TSauvegardeurXML::GenreDeBalise(const std::string& balise) {
  for (Integer g = tvEntier; g <= tvDouble; ++g)
    if (balise == Balises[g]) return static_cast<TTypeValeurProp>(g);
  throw EExceptionSauvegardeurXML(Format(LoadResString(SXMLTagInconnu), {balise}));
}

void TSauvegardeurXML::Ecrire(const TProprietes* proprietes, IXMLNode noeud) {
  if (!proprietes) return;
  for (Integer i = 0; i < proprietes->Nombre(); ++i) {
    std::string nom;
    TypeValeurProp v;
    proprietes->LireParIndice(i, nom, v);
    // The tag is worked out before the element is added, so an unknown kind leaves no element of
    // its own, though its earlier siblings stay.
    IXMLNode fils = noeud.AddChild(BaliseDeGenre(v.Genre));
    std::string val;
    switch (v.Genre) {
      case tvEntier: val = IntToStr(v.Entier); break;
      case tvCardinal: val = IntToStr(v.Card); break;
      case tvInt64: val = IntToStr(static_cast<long long>(v.I64)); break;
      // The point is passed explicitly here and on reading, so the file does not depend on a
      // regional decimal separator.
      case tvExtended: val = FloatToStr(v.Ext, '.'); break;
      case tvDouble: val = FloatToStr(v.Double, '.'); break;
      case tvBooleen: val = v.Booleen ? "-1" : "0"; break;
      case tvChaine: fils.SetText(v.Chaine); break;
      // A missing nested tree leaves an empty element, which reads back as an empty tree.
      case tvProprietes: Ecrire(v.Proprietes, fils); break;
      case tvDonnees: fils.SetText(BytesToHex(v.Donnees.data(), v.Donnees.size(), true)); break;
      case tvBloc: fils.SetText(BytesToHex(v.Bloc.data(), v.Bloc.size(), true)); break;
    }
    fils.SetAttribute("nom", nom);
    if (!val.empty()) fils.SetAttribute("val", val);
  }
}

void TSauvegardeurXML::Lire(TProprietes& proprietes, IXMLNode noeud) { LireNiveau(proprietes, noeud, 1); }

void TSauvegardeurXML::LireNiveau(TProprietes& proprietes, IXMLNode noeud, Integer profondeur) {
  proprietes.Vider();
  if (profondeur > ProfondeurMaximale)
    throw EExceptionSauvegardeurXML(Format(LoadResString(SXMLProfondeur), {ProfondeurMaximale}));
  for (IXMLNode fils : noeud.ChildElements()) {
    TTypeValeurProp genre = GenreDeBalise(fils.LocalName());
    TypeValeurProp v;
    TValeurProp* objet = nullptr;
    switch (genre) {
      case tvEntier: EntierEnValeurProp(StrToInt(fils.GetAttribute("val")), v); break;
      case tvCardinal:
        // Read as 64 bits first: a Cardinal such as 4294967295 is beyond the range of a signed
        // 32-bit Integer.
        CardinalEnValeurProp(static_cast<Cardinal>(StrToInt64(fils.GetAttribute("val"))), v);
        break;
      case tvInt64: Int64EnValeurProp(StrToInt64(fils.GetAttribute("val")), v); break;
      case tvExtended: ExtendedEnValeurProp(StrToFloat(fils.GetAttribute("val"), '.'), v); break;
      case tvDouble: DoubleEnValeurProp(StrToFloat(fils.GetAttribute("val"), '.'), v); break;
      case tvBooleen: BooleenEnValeurProp(TexteEnBooleen(fils.GetAttribute("val")), v); break;
      case tvChaine: ChaineEnValeurProp(fils.Text(), v); break;
      case tvProprietes: {
        auto sous = std::make_unique<TProprietes>();
        // If this raises, the partial nested tree is freed with `sous`, and the parent keeps only
        // the properties that came before it.
        LireNiveau(*sous, fils, profondeur + 1);
        ProprietesEnValeurProp(sous.release(), v);
        break;
      }
      case tvDonnees: {
        // 32 bytes at most: digits past the 64th are not read.
        std::vector<Byte> octets = DepuisHexa(fils.Text().substr(0, ChiffresEnsemble));
        // A shorter text passes its real length: 10 digits give 5 bytes.
        objet = TValeurProp::CreerEnsemble(octets.data(), static_cast<Integer>(octets.size()));
        break;
      }
      case tvBloc: {
        std::vector<Byte> octets = DepuisHexa(fils.Text());
        objet = TValeurProp::CreerBlob(octets.data(), static_cast<Integer>(octets.size()));
        break;
      }
    }
    // Sets and blobs have made their object already; the other kinds are wrapped from `v`.
    if (!objet) objet = new TValeurProp(v);
    proprietes.Ajouter(fils.GetAttribute("nom"), objet, false);
  }
}
