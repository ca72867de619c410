// The reader of the per-user settings file: every layout since 3.0.11.
// Items a file's version does not hold keep their defaults; a block that
// cannot be read keeps its default and the reading goes on.
#include <array>
#include <cstring>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "application/ReglagesUtilisateur_p.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "framework/JeuxCouleurs.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"

using namespace reglages;

namespace {

// Skips `taille` bytes stored without a length; false (and the end) when
// the stream holds fewer.
bool SauterBrut(TStream& flux, Int64 taille) {
  if (taille > flux.Remaining()) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  flux.Seek(taille, TSeekOrigin::soCurrent);
  return true;
}

// One visibility part (a count, a record size, the records). When its unit
// refuses it (a record size other than its own, a short read), the reading
// goes on after the records the header announced, or at the end when they
// are not all there.
void LirePartieVisibilite(TStream& flux, const void* table, bool (*lire)(TStream&, Integer)) {
  // The start is kept because the eight header bytes are read twice: here to compute where the
  // part ends, then by its unit, which expects to find them itself.
  const Int64 debut = flux.GetPosition();
  Byte tete[8];
  if (flux.Read(tete, 8) != 8) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return;
  }
  const Int64 nombre = GetLE32(tete);
  const Int64 tailleLue = GetLE32(tete + 4);
  // With 3 records of 20 bytes and 50 bytes left, 50 / 20 gives 2, so the part does not fit. With
  // 60 left it does, and ends 68 bytes after its start, header included. A record size of 0 is
  // tested first, which also avoids a division by zero.
  const Int64 reste = flux.GetSize() - debut - 8;
  // Compared by division: the product of two 32-bit values may not fit.
  const bool tient = tailleLue == 0 || nombre <= reste / tailleLue;
  const Int64 fin = tient ? debut + 8 + nombre * tailleLue : 0;
  flux.Seek(debut, TSeekOrigin::soBeginning);
  // A part whose table does not exist is stepped over like a refused one. When the unit accepts
  // the part, the stream stays where the unit left it.
  if (table && lire(flux, 0)) return;
  if (!tient) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return;
  }
  flux.Seek(fin, TSeekOrigin::soBeginning);
}

// The calendar at a 1-based position of the calendars' index 1 (0: none);
// position -1 gives the first.
Cardinal CalendrierALaPosition(Integer position) {
  // Position 2 lets the first calendar pass (rank 1, answer false) and takes the number of the
  // second. A position beyond the last calendar matches no rank, and the result stays 0.
  if (!Calendriers() || position == 0) return 0;
  Integer rang = 0;
  Cardinal trouve = 0;
  UniteCalendriers.PourChaque(
      [&] {
        ++rang;
        if (position > 0 && rang != position) return false;
        trouve = XiNumeroCourant(Calendriers());
        return true;
      },
      1);
  return trouve;
}

// A day shown, stored as a working-day rank before 4.0.99.
Integer JourAffiche(Cardinal mot, bool rang, Integer defaut) {
  // A rank goes through the base's working days and takes no default. A day must lie between 1 and
  // 7: a stored 0 or 9 gives `defaut`, the value the new preferences already had.
  const Integer valeur = Integer(mot);
  if (rang) return ParametresBase()->JourOuvreDeRang(valeur);
  return valeur >= 1 && valeur <= 7 ? valeur : defaut;
}

// Turns the header words into settings, written into the caller's two copies and not into the
// global objects. All 64 words must have been read: a flag has no "absent" state here, so a word
// left at 0 would count as a stored false.
void AppliquerEntete(const Cardinal* w, const TypeVersionBase& v, TValeursParametresUtilisateur& p,
                     TReglagesConserves& c) {
  // Exactly 1 means true; 0 and every other value read as false.
  auto drapeau = [w](Integer i) { return w[i] == 1; };
  p.VerrouillageSoupleMulti = VerrouillageSoupleDeCode(w[4]);
  c.ModeEtatPosition = w[6] == 1 || w[6] == 2 || w[6] == 5 ? w[6] : 2;
  p.ArreterAuPremierEchec = drapeau(5);
  c.ModeAffichageOccupation = drapeau(8);
  p.NumerosSemainesCalendaires = drapeau(9);
  p.AffichageCFA = drapeau(13);
  p.PlacementJoursFeries = drapeau(14);
  p.ListeCoursNumeroOrdreSeance = drapeau(15);
  p.ListeCoursTousCoursFils = drapeau(16);
  p.CompterJoursFeries = drapeau(22);
  p.ServicesPasSansEntete = drapeau(23);
  p.ServicesAfficherColonneMatiere = drapeau(25);
  p.OptionConserveeBooleen = drapeau(32);
  p.ServicesCoursExtraitsSeulement = drapeau(36);
  p.EffectifClasseParDefaut = Integer(w[17]);
  p.EffectifSalleParDefaut = Integer(w[18]);
  c.OptionAffichageCours = Integer(w[21]);
  const bool rangs = Avant(v, 4, 0, 99);
  p.PremierJourAffiche = JourAffiche(w[19], rangs, p.PremierJourAffiche);
  p.DernierJourAffiche = JourAffiche(w[20], rangs, p.DernierJourAffiche);
  p.ModeCouleurCours = Byte(w[12]);
  // The test is on the low byte, the part that is kept: a word of 0x100 has a low byte of 0 and so
  // gives 6.
  c.PonderationListeCours = Byte(w[24]) != 0 ? Byte(w[24]) : 6;
  p.AfficherCodeMatiere = Avant(v, 3, 1, 16) ? true : drapeau(26);
  // Word 27 tells whether word 63 holds a choice. With 27 at 1 and 63 at 0 the messages are off;
  // with 27 at 0, word 63 is ignored and they are on.
  p.AfficherMessagesConfirmation = w[27] == 1 ? drapeau(63) : true;
  c.SelectionGestionEleves = w[61] != 0 ? Integer(w[62]) : -1;

  // The criteria are first brought to today's numbering, and only then is a 0 replaced by the
  // default, so that a default is not shifted. In a file before 3.1.0 a teachers' criterion of 2
  // becomes 3 while 1 stays 1, and a rooms' criterion of 3 becomes 4.
  for (Integer i = 0; i < NombreCriteresTri; ++i) {
    Integer critere = Integer(w[49 + i]);
    if (i == 7 && Avant(v, 3, 0, 31)) critere = 0;  // word 56, groups, from 3.0.31
    if (Avant(v, 3, 1, 0)) {
      if (i == 2 && critere > 1) ++critere;  // teachers
      if (i == 4) ++critere;                 // rooms
    }
    c.CriteresTri[std::size_t(i)] = critere != 0 ? critere : CriteresTriParDefaut[std::size_t(i)];
  }
}

// The print options of layouts before 5.0.99, read and dropped.
void SauterAnciennesOptionsImpression(TStream& flux, const TypeVersionBase& v) {
  // The tests must follow the layouts exactly, since nothing in the stream says which block comes
  // next. Version 4.0.50 has nine sized blocks here and 5.0.0 has seven. Before 3.0.26 one of them
  // was stored raw, without a length, hence the fixed sizes: 2620 bytes below 3.0.25, 2624 for
  // 3.0.25 itself.
  if (Avant(v, 4, 0, 99)) SauterBloc(flux);
  if (Avant(v, 3, 0, 25))
    SauterBrut(flux, 2620);
  else if (Avant(v, 3, 0, 26))
    SauterBrut(flux, 2624);
  else
    SauterBloc(flux);
  SauterBloc(flux);
  if (Avant(v, 3, 1, 99)) SauterBloc(flux);
  for (int i = 0; i < 3; ++i) SauterBloc(flux);
  SauterBloc(flux);
  if (!Avant(v, 3, 1, 4)) SauterBloc(flux);
  if (Avant(v, 4, 0, 99)) SauterBloc(flux);
}

// The old list of fixed-size records (before 5.0.99).
void SauterAncienneListe(TStream& flux, const TypeVersionBase& v) {
  Byte tete[8];
  const Integer lus = flux.Read(tete, 8);
  if (lus != 8) return;
  const Int64 nombre = GetLE32(tete);
  const Int64 taille = GetLE32(tete + 4);
  const Int64 attendue = Avant(v, 4, 0, 4) ? 1004 : 2004;
  // No division is needed here as for the visibility parts: the size is one of two small
  // constants, and the largest 32-bit count times 2004 still fits in 64 bits.
  if (taille == attendue) SauterBrut(flux, nombre * taille);
}

// A colour scheme by name (an unknown name keeps the default); the schemes
// read are applied to the application's looks once the values are loaded.
std::array<bool, 3> JeuxLus{};

// `rang` (0 to 2) indexes the name, its read mark and, in LireBlocParametresUtilisateur, the look
// it belongs to. The name is stored only once it is known to exist; otherwise the mark stays false
// and that look is not touched.
void LireJeu(TStream& flux, TValeursParametresUtilisateur& p, Integer rang) {
  std::string nom;
  if (!LireTexte(flux, nom) || IndiceJeuCouleurs(nom) < 0) return;
  p.JeuxCouleurs[std::size_t(rang)] = nom;
  JeuxLus[std::size_t(rang)] = true;
}

void LireProprietesParDefaut(TStream& flux) {
  Byte tete[4];
  if (flux.Read(tete, 4) != 4) return;
  const Int64 longueur = GetLE32(tete);
  // Checked before the buffer is allocated: a damaged length could otherwise ask for up to 4 GB.
  if (longueur > flux.Remaining()) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return;
  }
  // The whole block is taken out of the stream before it is decoded. Whatever the decoding does,
  // even if it throws, `flux` already stands on the next item.
  std::vector<Byte> octets(static_cast<std::size_t>(longueur));
  if (longueur > 0) flux.ReadBuffer(octets.data(), Integer(longueur));
  if (octets.empty()) return;
  TMemoryStream image;
  image.WriteBuffer(octets.data(), Integer(octets.size()));
  image.SetPosition(0);
  try {
    // The tree goes straight into the global preferences and not through the copy `p`, so the new
    // preferences object must exist before the body is read.
    ParametresUtilisateur()->LireProprietes(image);
  } catch (const Exception&) {
    // A damaged tree leaves the displays with their defaults.
  }
}

// Reads the body items one after the other, numbered as in the writer's list. Each item starts
// where the one before ended, so a read that is added, dropped or moved, or a wrong version test,
// shifts everything after it. Most results are ignored on purpose: a failed read leaves the
// setting with the default it came in with.
void LireCorps(TStream& flux, const TypeVersionBase& v, Cardinal mot7, TValeursParametresUtilisateur& p,
               TReglagesConserves& c) {
  const TBlocsReglagesUtilisateur& blocs = BlocsReglagesUtilisateur;
  auto depuis = [&v](Integer a, Integer b, Integer r) { return !Avant(v, a, b, r); };

  TypeDomaineHebdomadaire semaines;                                                     // 1
  // Seven bytes have room for 56 weeks; only weeks 1 to 52 are kept.
  if (LireBloc(flux, semaines.Octets, 7)) p.DomaineTravail = semaines * TypeDomaineHebdomadaire::Intervalle(1, 52);
  Byte couleurs[4 * NombreCouleursPersonnalisees];                                      // 2
  // Read into a local buffer first, so that a block that is too short leaves all the colours at
  // their defaults instead of changing some. The weights (8) and the current resources (40) are
  // read the same way.
  if (LireBloc(flux, couleurs, sizeof couleurs))
    for (Integer i = 0; i < NombreCouleursPersonnalisees; ++i) p.CouleursPersonnalisees[i] = GetLE32(couleurs + 4 * i);
  Cardinal colonnes;                                                                    // 3
  if (LireCardinal(flux, colonnes)) {
    // Columns an older file could not know are switched on. A stored 0x01 becomes 0xF1 in a file
    // before 3.0.25, where both masks apply, and 0xC1 in one from 3.0.25 up to 3.1.0.
    if (Avant(v, 3, 0, 25)) colonnes |= 0x70;
    if (Avant(v, 3, 1, 0)) colonnes |= 0xC0;
    p.ColonnesSuiviCFA = colonnes;
  }
  if (depuis(3, 1, 0) && LireCardinal(flux, colonnes)) p.ColonnesBilanCFA = colonnes;  // 4
  std::string nom;                                                                      // 5
  // Unlike most items, a name that cannot be read is set to empty instead of being left as it was.
  p.NomEtablissementImpression = LireTexte(flux, nom) ? nom : std::string();
  if (Avant(v, 3, 0, 13) && !nom.empty() && ConnecteEstAdministrateurNet())
    ModifierNomEtablissement(nom);
  LireBloc(flux, c.EnregistrementSansEcran.data(), 64);                                 // 6
  // A block that is too short clears all six bytes, so that no half-read state remains.
  if (!LireBloc(flux, c.EtatExtraction.data(), 6)) c.EtatExtraction = {};               // 7
  Byte poids[4 * NombrePoidsPlacement];                                                 // 8
  if (LireBloc(flux, poids, sizeof poids))
    for (Integer i = 0; i < NombrePoidsPlacement; ++i) p.PoidsPlacement[i] = GetLEInt32(poids + 4 * i);

  // These blocks sit between items 8 and 9 in the old files. They must be consumed even though
  // nothing is kept, or item 9 would be read from the wrong place.
  if (Avant(v, 5, 0, 99)) SauterAnciennesOptionsImpression(flux, v);

  LireEmbarque(blocs.ChoixAffichagePlanning, flux, v);                                  // 9
  if (!LireDrapeauxSelection(flux, v)) DefautsEmbarque(blocs.DrapeauxSelection);        // 10
  LireEmbarque(blocs.CatalogueColonnes, flux, v);                                       // 11
  LireEmbarque(blocs.ParametresServices, flux, v);
  if (Avant(v, 5, 0, 99)) SauterAncienneListe(flux, v);
  LireEmbarque(blocs.TriListes, flux, v);                                               // 12
  if (depuis(3, 1, 99) && Avant(v, 5, 0, 99)) SauterBloc(flux);

  if (depuis(3, 0, 22)) LireOctet(flux, p.SemaineCumulRealise);                         // 13
  if (depuis(3, 0, 22)) LireOctet(flux, p.AffichageEcartsT3);
  if (depuis(3, 0, 25)) LireOctet(flux, p.NiveauCoursDeRessource);
  // Three cases: a file before 3.1.6 has no position and keeps -1, the first calendar; a position
  // that cannot be read becomes 0, no calendar; otherwise the stored position is looked up. The
  // preferences hold the calendar's record number, not its position.
  Integer position = -1;                                                                // 14
  if (depuis(3, 1, 6) && !LireEntier(flux, position)) position = 0;
  p.CalendrierUtilisateur = CalendrierALaPosition(position);
  if (depuis(3, 1, 14)) {
    LireBooleen(flux, p.FiltrageVisibilite);                                            // 15
    // The visibility parts are read directly into the global tables, which is why they are reset
    // before the body is read.
    LirePartieVisibilite(flux, VisibilitesMatieres, LireVisibilitesMatiere);  // 16
    LirePartieVisibilite(flux, VisibilitesRessources, LireVisibiliteRessources);
  }
  if (depuis(3, 1, 99)) {
    LirePartieVisibilite(flux, PreferencesVisibilite, LirePreferencesVisibilite);  // 17
    LirePartieVisibilite(flux, VisibilitesEleves, LireVisibiliteEleves);
    LireBooleen(flux, p.OptionConserveeBooleen2);                                       // 18
    LireOctet(flux, p.TypeAffichageCoursDeRessource);                                   // 19
    LireOctet(flux, p.ColonnesCoursDeRessource);
    LireEntier(flux, p.OptionConserveeEntier);                                          // 20
    LireBooleen(flux, p.FermerFenetreMailApresEnvoi);                                   // 21
    LireOctet(flux, c.EtatAffichage);                                                   // 22
  }
  if (depuis(4, 0, 2)) LireBooleen(flux, c.OptionDialoguesSelection);                   // 23
  if (depuis(4, 0, 4)) LireEmbarque(blocs.TauxOccupation, flux, v);                     // 24
  if (depuis(4, 0, 5)) LireBooleen(flux, c.ScinderCoursFixes);                          // 25
  if (depuis(4, 0, 10)) LireBooleen(flux, p.CompterCoursNonPlaces);
  if (depuis(4, 0, 99)) {
    LireOctet(flux, p.NommageClasses[0]);                                               // 26
    LireOctet(flux, p.NommageClasses[1]);
    LireOctet(flux, p.ModeCalculOccupation);                                            // 27
    LireOctet(flux, p.ModeCalculVolumeHoraire);
    LireOctet(flux, p.AffichageOccupation);
    LireBooleen(flux, c.ResoudreAvecSolveur);                                           // 28
    LireEntier(flux, p.ApportsParDiplome);
    LireBooleen(flux, p.OccupationCompterCoursExtraits);                                // 29
    LireBooleen(flux, p.OccupationCompterJoursFeries);
    LireBooleen(flux, p.OccupationCompterCoursNonPlaces);
    LireBooleen(flux, p.CompterCoursExtraitsSeulement);
    LireBooleen(flux, p.OptionsPublicationWeb[0]);                                      // 30
    LireBooleen(flux, p.OptionsPublicationWeb[1]);
    LireBooleen(flux, p.AfficherCodesCursus);
    LireBooleen(flux, p.AfficherCodesModules);
    LireBooleen(flux, p.ApportsAvecModules);                                            // 31
    LireEntier(flux, p.OptionAffichageApports);
    LireBooleen(flux, p.UnitesCompatiblesSeulement);
    LireEntier(flux, p.OptionAffichageModules);                                         // 32
    LireEntier(flux, p.OptionsAffichageCursus[0]);
    LireEntier(flux, p.OptionsAffichageCursus[1]);
    LireEntier(flux, p.OptionSelectionCursus);
    LireBooleen(flux, p.FermerFenetreImportExport);                                     // 33
  } else {
    // Before 4.0.99 a single choice, in header word 7, served for both namings. From 5.0.0 that
    // word is the build number, but such files do not reach this branch.
    const Byte nommage = mot7 == 1 ? 1 : 0;
    p.NommageClasses = {nommage, nommage};
  }
  // Older files do not hold this setting; its value is then derived from the base's own
  // preferences, not from the user's defaults.
  if (depuis(5, 0, 1))
    LireBooleen(flux, p.CodeMatiereFacultatif);
  else
    p.CodeMatiereFacultatif = BlocPreferencesBase.ValeurAffichageAncienne != 0;
  if (depuis(5, 0, 99)) {
    LireOctet(flux, p.AffichageCoursParJours);                                          // 34
    LireBooleen(flux, p.AfficherParenteParties);
    LireBooleen(flux, p.AfficherParenteClasses);
    LireBooleen(flux, p.AfficherParenteGroupes);
  } else {
    p.AffichageCoursParJours = 1;
  }
  // Has its own test between two blocks for 5.0.99: files from 5.0.5 up to 5.0.99 hold these two
  // values but not their neighbours, so the three tests cannot be merged.
  if (depuis(5, 0, 5)) {                                                                // 35
    LireEntier(flux, c.ValeursDialoguesSelection[0]);
    LireEntier(flux, c.ValeursDialoguesSelection[1]);
  }
  if (depuis(5, 0, 99)) {
    LireTexte(flux, p.OngletPrincipal);                                                 // 36
    LireTexte(flux, p.AffichagePrincipal);
    LireJeu(flux, p, 0);                                                                // 37
    LireJeu(flux, p, 1);
    LireOctet(flux, p.ChoixAffichageDonneesGrille);                                     // 38
    LireJeu(flux, p, 2);                                                                // 39
    Byte courantes[28];                                                                 // 40
    if (LireBloc(flux, courantes, 28))
      for (Integer i = 0; i < 7; ++i) c.RessourcesCourantes[std::size_t(i)] = GetLE32(courantes + 4 * i);
    // Both branches consume the same item: the main window's reader when it is set, otherwise the
    // preferences' property tree.
    if (blocs.ProprietesAffichages.Lire)                                                // 41
      LireEmbarque(blocs.ProprietesAffichages, flux, v);
    else
      LireProprietesParDefaut(flux);
    LireBooleen(flux, p.AfficherBullesGrilles);                                         // 42
  }
  if (depuis(6, 0, 1)) {
    LireOctet(flux, p.OptionsAffichageTauxOccupation[0]);
    Cardinal couleur;
    if (LireCardinal(flux, couleur)) p.CouleurPeriodes = couleur;
  }
  Cardinal code;
  if (depuis(6, 0, 3) && LireCardinal(flux, code)) p.VerrouillageSoupleMono = VerrouillageSoupleDeCode(code);  // 43
  if (depuis(6, 0, 6)) LireBooleen(flux, p.RattacherPartiesAClasse);                   // 44
  LireEmbarque(blocs.DefinitionsImpression, flux, v);                                   // 45
  Integer tableFixe = 0;                                                                // 46, not used
  // The first value is read just to move past it. The reading stops at the first failure here, and
  // all later settings keep their defaults.
  if (!LireEntier(flux, tableFixe) || !LireBooleen(flux, p.OccupationAnnuelle)) return;  // 47
  Byte tri = 0;                                                                         // 48
  if (!LireOctet(flux, tri)) return;
  // A sort outside 1 to 5 is ignored and the default stays. The two columns below follow the same
  // rule with 1 to 4.
  if (tri >= 1 && tri <= 5) p.TriRechercheSalles = tri;
  for (Byte* colonne : {&c.TriListeCursus, &c.TriListeModules})                         // 49, 50
    if (LireOctet(flux, tri) && tri >= 1 && tri <= 4) *colonne = tri;
}

}  // namespace

// Works in two stages. Until the version is accepted, every failure gives the defaults and false.
// After that the settings objects are replaced and the answer is true, however little of the body
// could be read.
bool LireBlocParametresUtilisateur(TStream& flux) {
  Byte b[TailleEnteteReglages] = {};
  Cardinal w[64] = {};
  if (flux.Read(b, 128) != 128) {
    ParametresUtilisateurParDefaut();
    return false;
  }
  for (Integer i = 0; i < 32; ++i) w[i] = GetLE32(b + 4 * i);
  // The oldest files have a header of 16-bit words: their options land on
  // these words' high halves.
  if (w[5] > 1 || w[11] > 1 || w[13] > 1) {
    ParametresUtilisateurParDefaut();
    return false;
  }
  // Word 7 counts as the build from 5.0.0 on. Below that it has another meaning, which LireCorps
  // uses, so the build stays 0.
  TypeVersionBase v{"", Integer(w[0]), Integer(w[1]), Integer(w[2]), 0};
  if (!Avant(v, 5, 0, 0)) v.Build = Integer(w[7]);
  // The header is read in two halves because the version, in the first one, decides whether the
  // second is expected.
  if (!Avant(v, 3, 0, 10)) {
    if (flux.Read(b + 128, 128) != 128) {
      ParametresUtilisateurParDefaut();
      return false;
    }
    for (Integer i = 32; i < 64; ++i) w[i] = GetLE32(b + 4 * i);
  }
  if (Avant(v, 3, 0, 11)) {
    ParametresUtilisateurParDefaut();
    return false;
  }

  // The resets come before the body because its readers write directly into the embedded blocks
  // and the visibility tables. Done later, they would erase what was just read.
  NouveauxParametresUtilisateur();
  ReglagesConserves = TReglagesConserves{};
  ReinitialiserBlocs();
  ReinitialiserVisibilites();
  VersionReglagesUtilisateur = v;

  // The copy starts from the new object's defaults, so each item that is missing or unreadable
  // keeps its default when the copy is loaded back.
  TValeursParametresUtilisateur p = ParametresUtilisateur()->Valeurs();
  TReglagesConserves c;
  // The marks outlive a call, so those of the last file read must be cleared.
  JeuxLus = {};
  AppliquerEntete(w, v, p, c);
  LireCorps(flux, v, w[7], p, c);
  ParametresUtilisateur()->Charger(p);
  ReglagesConserves = c;
  // Comes after Charger because the scheme of each look is asked from the loaded preferences.
  // Looks whose scheme was not read are left alone.
  for (Integer rang = 0; rang < 3; ++rang)
    if (JeuxLus[std::size_t(rang)])
      AppliquerJeuCouleursHook(LooksJeuxCouleurs[rang], ParametresUtilisateur()->JeuCouleursDuLook(LooksJeuxCouleurs[rang]));
  AppliquerVisibilites(v);
  RetenirVersion(v);
  return true;
}
