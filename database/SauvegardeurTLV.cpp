/*
 * Writes a property tree as one forward run of bytes and rebuilds a tree from it. Ecrire and
 * LireNiveau mirror each other and both recurse on a nested tree, whose image starts with its own
 * magic and count. TailleAttendue gives the fixed sizes to both sides, so a change there alters
 * what is written and what is accepted together. Reading never steps back in the stream, and a
 * failure leaves as an exception with the properties already added still in the tree.
 */
#include "database/SauvegardeurTLV.h"

#include <cstring>
#include <memory>

#include "platform/ByteOrder.h"
#include "platform/Extended80.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(STLVNomVide, "EcrireTLV : écriture d'une propriété de nom vide");
Q_RESOURCESTRING(STLVTypeInconnu, "Tag de type %d inconnu dans EcrireTLV");
Q_RESOURCESTRING(STLVSansSousProprietes, "EcrireTLV : sous-propriétés absentes pour \"%s\"");
Q_RESOURCESTRING(STLVHeader, "Header \"%s\" non respecté, trouvé $%s");
Q_RESOURCESTRING(STLVNombre, "Corruption : header indique %d propriétés");
Q_RESOURCESTRING(STLVNomPropriete, "Corruption : nom de propriété vide");
Q_RESOURCESTRING(STLVTaille, "Corruption : taille de propriété vide");
Q_RESOURCESTRING(STLVProfondeur, "Corruption : propriétés imbriquées sur plus de %d niveaux");
Q_RESOURCESTRING(STLVLongueur, "Corruption : %s de %d octets à la position %d, il n'en reste que %d");

namespace {

void EcrireInt32(TStream& flux, Integer v) {
  Byte b[4];
  PutLEInt32(b, v);
  flux.WriteBuffer(b, 4);
}

Integer LireInt32(TStream& flux) {
  Byte b[4];
  flux.ReadBuffer(b, 4);
  return GetLEInt32(b);
}

Byte LireByte(TStream& flux) {
  Byte b;
  flux.ReadBuffer(&b, 1);
  return b;
}

// A stored length is checked against what the stream still holds before
// anything is allocated or skipped for it.
void VerifierLongueur(TStream& flux, Integer longueur, const char* quoi) {
  Int64 reste = flux.Remaining();
  // The callers have just read the length, so the position minus 4 is where the length itself
  // stands: one read at 20 leaves the stream at 24 and is reported at 20. A negative length would
  // pass this test, so callers refuse it beforehand.
  if (longueur > reste)
    throw EReadError(Format(LoadResString(STLVLongueur), {quoi, longueur, flux.GetPosition() - 4, reste}));
}

std::string LireOctets(TStream& flux, Integer n, const char* quoi) {
  VerifierLongueur(flux, n, quoi);
  std::string s(static_cast<std::size_t>(n), '\0');
  if (n > 0) flux.ReadBuffer(s.data(), n);
  return s;
}

void Sauter(TStream& flux, Integer n) {
  // Checked before the seek, so that a size beyond the end is reported here with its position.
  VerifierLongueur(flux, n, "valeur");
  flux.Seek(n, TSeekOrigin::soCurrent);
}

}  // namespace

Integer TSauvegardeurTLV::TailleAttendue(Byte genre) {
  switch (genre) {
    case tvEntier:
    case tvCardinal: return 4;
    case tvInt64:
    case tvDouble: return 8;
    case tvExtended: return 10;
    case tvBooleen: return 1;
    case tvDonnees: return TailleDonneesValeurProp;
    default: return -1;
  }
}

void TSauvegardeurTLV::EcrireValeur(TStream& flux, const TypeValeurProp& valeur) {
  // Ten bytes hold the largest value built here, the 80-bit float. Fixed kinds leave the switch
  // for the common end, which writes size and bytes: the Integer 5 becomes 04 00 00 00 05 00 00
  // 00. Kinds that do not fit `b` write themselves and return.
  Byte b[10];
  switch (valeur.Genre) {
    case tvEntier: PutLEInt32(b, valeur.Entier); break;
    case tvCardinal: PutLE32(b, valeur.Card); break;
    case tvInt64: PutLEInt64(b, valeur.I64); break;
    case tvExtended: DoubleToExtended80(valeur.Ext, b); break;
    case tvBooleen: b[0] = valeur.Booleen ? 1 : 0; break;
    case tvDouble: PutLEDouble(b, valeur.Double); break;
    case tvChaine:
      EcrireInt32(flux, static_cast<Integer>(valeur.Chaine.size()));
      if (!valeur.Chaine.empty()) flux.WriteBuffer(valeur.Chaine.data(), static_cast<Integer>(valeur.Chaine.size()));
      return;
    case tvDonnees:
      EcrireInt32(flux, TailleDonneesValeurProp);
      flux.WriteBuffer(valeur.Donnees.data(), TailleDonneesValeurProp);
      return;
    case tvBloc:
      EcrireInt32(flux, static_cast<Integer>(valeur.Bloc.size()));
      if (!valeur.Bloc.empty()) flux.WriteBuffer(valeur.Bloc.data(), static_cast<Integer>(valeur.Bloc.size()));
      return;
    // Nested trees end up here too: they have no size in front and are written by Ecrire.
    default:
      throw EExceptionSauvegardeurTLV(Format(LoadResString(STLVTypeInconnu), {Integer(valeur.Genre)}));
  }
  Integer taille = TailleAttendue(valeur.Genre);
  EcrireInt32(flux, taille);
  flux.WriteBuffer(b, taille);
}

void TSauvegardeurTLV::Ecrire(const TProprietes* proprietes, TStream& flux) {
  if (!proprietes) return;
  flux.WriteBuffer(Magique, TailleMagique);
  EcrireInt32(flux, proprietes->Nombre());
  for (Integer i = 0; i < proprietes->Nombre(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    proprietes->LireParIndice(i, nom, valeur);
    // The checks come before the bytes of this property, but the magic, the count and the earlier
    // properties are already out, so a raise leaves an incomplete image in the stream.
    if (nom.empty()) throw EExceptionSauvegardeurTLV(LoadResString(STLVNomVide));
    if (valeur.Genre > tvDouble)
      throw EExceptionSauvegardeurTLV(Format(LoadResString(STLVTypeInconnu), {Integer(valeur.Genre)}));
    // A missing nested tree would leave a kind 6 that no reader can follow.
    if (valeur.Genre == tvProprietes && !valeur.Proprietes)
      throw EExceptionSauvegardeurTLV(Format(LoadResString(STLVSansSousProprietes), {nom}));
    // The length counts bytes, not characters. A property "Nb" holding the Integer 5 takes 15
    // bytes: 4 for the length, 2 for the name, 1 for the kind, 4 for the size and 4 for the value.
    EcrireInt32(flux, static_cast<Integer>(nom.size()));
    flux.WriteBuffer(nom.data(), static_cast<Integer>(nom.size()));
    Byte genre = valeur.Genre;
    flux.WriteBuffer(&genre, 1);
    if (valeur.Genre == tvProprietes)
      Ecrire(valeur.Proprietes, flux);
    else
      EcrireValeur(flux, valeur);
  }
}

Cardinal TSauvegardeurTLV::Lire(TProprietes& proprietes, TStream& flux) {
  return LireNiveau(proprietes, flux, 1, nullptr);
}

Cardinal TSauvegardeurTLV::Lire(TProprietes& proprietes, TStream& flux, std::vector<std::string>& interrompus) {
  // Emptied even when reading then succeeds, so names left from an earlier call are not taken for
  // a fault of this one.
  interrompus.clear();
  return LireNiveau(proprietes, flux, 1, &interrompus);
}

Cardinal TSauvegardeurTLV::LireNiveau(TProprietes& proprietes, TStream& flux, Integer profondeur,
                                      std::vector<std::string>* interrompus) {
  proprietes.Vider();
  // The root is level 1, so level 256 is still read and level 257 raises before any of its bytes
  // are consumed.
  if (profondeur > ProfondeurMaximale)
    throw EExceptionSauvegardeurTLV(Format(LoadResString(STLVProfondeur), {ProfondeurMaximale}));
  Byte magique[TailleMagique];
  flux.ReadBuffer(magique, TailleMagique);
  if (std::memcmp(magique, Magique, TailleMagique) != 0) {
    std::string hexa;
    for (Byte b : magique) hexa += IntToHex(b, 2);
    throw EExceptionSauvegardeurTLV(Format(LoadResString(STLVHeader), {Magique, hexa}));
  }
  Integer n = LireInt32(flux);
  // Nothing is reserved for the count: if it is far too large, the loop ends in a read error when
  // the stream runs out.
  if (n < 0) throw EExceptionSauvegardeurTLV(Format(LoadResString(STLVNombre), {n}));

  Cardinal ignores = 0;
  for (Integer i = 0; i < n; ++i) {
    Integer longueur = LireInt32(flux);
    if (longueur < 1) throw EExceptionSauvegardeurTLV(LoadResString(STLVNomPropriete));
    std::string nom = LireOctets(flux, longueur, "nom");
    Byte genre = LireByte(flux);
    Integer taille = 0;
    // A nested tree has no size to read: its magic follows the kind byte directly.
    if (genre != tvProprietes) {
      taille = LireInt32(flux);
      if (taille < 0) throw EExceptionSauvegardeurTLV(LoadResString(STLVTaille));
    }

    TypeValeurProp valeur;
    TValeurProp* objet = nullptr;
    switch (genre) {
      case tvEntier:
      case tvCardinal:
      case tvInt64:
      case tvExtended:
      case tvBooleen:
      case tvDonnees:
      case tvDouble: {
        // An Integer stored on 2 bytes has those 2 bytes skipped and the next property is read as
        // usual. The test also keeps the read below inside `b`, as no expected size exceeds 32.
        if (taille != TailleAttendue(genre)) {
          Sauter(flux, taille);  // dropped without being counted
          continue;
        }
        Byte b[TailleDonneesValeurProp];
        flux.ReadBuffer(b, taille);
        switch (genre) {
          case tvEntier: EntierEnValeurProp(GetLEInt32(b), valeur); break;
          case tvCardinal: CardinalEnValeurProp(GetLE32(b), valeur); break;
          case tvInt64: Int64EnValeurProp(GetLEInt64(b), valeur); break;
          case tvExtended: ExtendedEnValeurProp(Extended80ToDouble(b), valeur); break;
          case tvBooleen: BooleenEnValeurProp(b[0] != 0, valeur); break;
          case tvDouble: DoubleEnValeurProp(GetLEDouble(b), valeur); break;
          // Of the kinds let in above, only the set gets here; it makes its object directly
          // instead of filling `valeur`.
          default: objet = TValeurProp::CreerEnsemble(b, TailleDonneesValeurProp); break;
        }
        break;
      }
      case tvChaine:
        ChaineEnValeurProp(LireOctets(flux, taille, "texte"), valeur);
        break;
      case tvBloc: {
        std::string bloc = LireOctets(flux, taille, "bloc");
        objet = TValeurProp::CreerBlob(bloc.data(), taille);
        break;
      }
      case tvProprietes: {
        // The pointer owns the nested tree until release() hands it to the value, so without
        // `interrompus` a failure frees the partial tree.
        auto sous = std::make_unique<TProprietes>();
        try {
          ignores += LireNiveau(*sous, flux, profondeur + 1, interrompus);
        } catch (...) {
          // Each level puts its name in front while the exception climbs: a fault inside B, itself
          // inside A, gives first [B], then [A, B]. The partial tree is attached at each level, so
          // the path can be followed from the root.
          if (interrompus) {
            // The tree cut short stays, named on the path of interrupted trees
            // (inner levels have already put their names in front of it).
            interrompus->insert(interrompus->begin(), nom);
            ProprietesEnValeurProp(sous.release(), valeur);
            proprietes.Ajouter(nom, new TValeurProp(valeur), false);
          }
          throw;
        }
        ProprietesEnValeurProp(sous.release(), valeur);
        break;
      }
      // An unknown kind can be passed over because its size was stored; `continue` goes on to the
      // next property without adding one.
      default:
        Sauter(flux, taille);
        ++ignores;
        continue;
    }
    // Sets and blocks already have their object; the other kinds are wrapped here.
    if (!objet) objet = new TValeurProp(valeur);
    proprietes.Ajouter(nom, objet, false);  // frees the object when refused
  }
  return ignores;
}
