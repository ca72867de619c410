/*
 * Holds the e-mail choices of a print run, decides from them whether a resource is to be mailed or
 * printed, and moves them to and from the stored property tree. EstConcernee looks first at the
 * mode, then at the fixed addresses, and only then at the people attached to the resource. Their
 * stored fields pass through AdresseMail, so a text without "@" weighs the same as an empty one in
 * that decision. Reading and writing share the same path tables, so both sides stay in step.
 */
#include "mail/print/OptionsEmail.h"

#include "data/resources/NomsRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "platform/SysUtils.h"
#include "print/options/ProprietesImpression.h"

namespace {

// Indexed by recipient kind, so the order must follow DestinataireEleve, DestinataireProfesseur,
// DestinataireAutre.
const char* const NoeudsTextes[3] = {"OptionsEMail.DestinataireEleve", "OptionsEMail.DestinataireProfesseur",
                                     "OptionsEMail.DestinataireAutre"};
// Indexed like adresses_: To, copy, hidden copy.
const char* const CheminsAdresses[3] = {"OptionsEMail.AdressesDestinataires.Direct",
                                        "OptionsEMail.AdressesDestinataires.EnCopie",
                                        "OptionsEMail.AdressesDestinataires.EnCopieCachee"};

// The address test of a purpose: an address to mail, or none (to print).
bool PasseTest(const std::string& adresse, Integer objet) {
  const bool vide = AdresseMail(adresse).empty();
  // The two purposes are exact opposites: a field holding "none" fails for mailing and passes for
  // printing.
  return objet == ConcernePourMail ? !vide : vide;
}

}  // namespace

Integer TOptionsEmail::NombreDestinatairesProposes() const {
  Integer n = 0;
  for (Integer g = 0; g < 3; ++g) n += EstPropose(g) ? 1 : 0;
  return n;
}

TypeTextesMail TOptionsEmail::TextesMail(Integer genre) const {
  if (genre < 0 || genre > 2) return {};
  return textes_[std::size_t(genre)];
}

void TOptionsEmail::DefinirTextesMail(Integer genre, const std::string& objet, const std::string& nomDocument,
                                      const std::string& contenu) {
  if (genre < 0 || genre > 2) return;
  textes_[std::size_t(genre)] = {objet, contenu, nomDocument};
}

std::string TOptionsEmail::Adresses(Integer index) const {
  return index >= 0 && index < 3 ? adresses_[std::size_t(index)] : std::string();
}

void TOptionsEmail::DefinirAdresses(Integer index, const std::string& texte) {
  if (index >= 0 && index < 3) adresses_[std::size_t(index)] = texte;
}

bool TOptionsEmail::EstConcernee(Cardinal ressource, Integer genre, Integer objet) const {
  if (objet == ConcernePourImpression) {
    // With the fixed addresses as the only chosen kind (byte 4) nothing is printed, whatever the
    // mode; the test must therefore precede the mode tests.
    if (genresChoisis_ == BitDestinataire(DestinataireAutre)) return false;
    if (Mode == ModeMailEtImprimer) return true;
    if (Mode == ModeMailSeul) return false;
  }
  // The fixed addresses receive each resource, so once they are chosen the resource's own people
  // no longer matter for mailing.
  if (objet == ConcerneToujours || (objet == ConcernePourMail && EstChoisi(DestinataireAutre))) return true;
  switch (genre) {
    case GenreConcerneProfesseur:
      return PasseTest(AdresseProfesseur(ressource), objet);
    case GenreConcerneClasse:
    case GenreConcerneTD:
    case GenreConcerneOption: {
      // One passing member is enough. A class of 30 students of whom one has no address is
      // therefore concerned both for mailing and for printing. A resource without an entry in the
      // table fails for both.
      auto unPasse = [&](const TTableCardinalObjet<TTableauIndices>& table, auto adresse) {
        const TTableauIndices* membres = table.Objet(ressource);
        if (!membres) return false;
        for (Integer i = 1; i <= membres->NombreElements(); ++i)
          if (PasseTest(adresse(membres->Element(i)), objet)) return true;
        return false;
      };
      // Only the chosen kinds count: an address among the teachers does not make a class mailable
      // when just the students are chosen.
      if (EstChoisi(DestinataireProfesseur) &&
          unPasse(ProfesseursParRessource, [](Cardinal n) { return AdresseProfesseur(n); }))
        return true;
      return EstChoisi(DestinataireEleve) && unPasse(ElevesParRessource, [](Cardinal n) { return AdresseEleve(n); });
    }
    case GenreConcerneEleve:
      return PasseTest(AdresseEleve(ressource), objet);
    default:
      return false;
  }
}

void TOptionsEmail::LireProprietes(const TProprietes& p) {
  if (GenresProposes == 0) return;
  for (Integer i = 0; i < 3; ++i) props_imp::Lire(p, CheminsAdresses[i], adresses_[std::size_t(i)]);
  Byte choisis = genresChoisis_;
  props_imp::LireOctet(p, "OptionsEMail.Destinataires", choisis);
  // Goes through the setter so that stored kinds that are not offered are dropped: with
  // GenresProposes at 2, a stored 7 becomes 2.
  DefinirGenresChoisis(choisis);
  Integer mode = Mode;
  props_imp::Lire(p, "OptionsEMail.Mode", mode);
  Mode = Byte(mode);
  props_imp::Lire(p, "OptionsEMail.TexteImpression", TexteImpression);
  for (Integer g = 0; g < 3; ++g) {
    if (!EstPropose(g)) continue;
    const std::string noeud = NoeudsTextes[g];
    props_imp::Lire(p, noeud + ".Objet", textes_[std::size_t(g)].Objet);
    props_imp::Lire(p, noeud + ".Contenu", textes_[std::size_t(g)].Contenu);
  }
}

void TOptionsEmail::EcrireProprietes(TProprietes& p) const {
  if (GenresProposes == 0) return;
  props_imp::SousArbre(p, "OptionsEMail");
  props_imp::SousArbre(p, "OptionsEMail.AdressesDestinataires");
  for (Integer i = 0; i < 3; ++i) props_imp::Ecrire(p, CheminsAdresses[i], adresses_[std::size_t(i)]);
  props_imp::EcrireOctet(p, "OptionsEMail.Destinataires", genresChoisis_);
  props_imp::Ecrire(p, "OptionsEMail.Mode", Integer(Mode));
  props_imp::Ecrire(p, "OptionsEMail.TexteImpression", TexteImpression);
  for (Integer g = 0; g < 3; ++g) {
    if (!EstPropose(g)) continue;
    const std::string noeud = NoeudsTextes[g];
    props_imp::SousArbre(p, noeud);
    props_imp::Ecrire(p, noeud + ".Objet", textes_[std::size_t(g)].Objet);
    props_imp::Ecrire(p, noeud + ".Contenu", textes_[std::size_t(g)].Contenu);
  }
}

// Lue is set only inside the reading function, so the default person handed in is recognisable by
// Lue being false.
TPersonneMail LirePersonneRessource(Cardinal ressource) {
  return UniteRessources.SurNumero(ressource, TPersonneMail{}, [] {
    TPersonneMail p;
    p.Lue = true;
    p.Genre = Ressources()->Genre;
    p.Prenom = PrenomRessourceCourante();
    p.Nom = NomRessourceCourante();
    p.Email = TexteEmail(false);
    return p;
  });
}

TPersonneMail LirePersonneEleve(Cardinal eleve) {
  return UniteEleves.SurNumero(eleve, TPersonneMail{}, [] {
    TPersonneMail p;
    p.Lue = true;
    p.Prenom = PrenomEleve();
    p.Nom = NomEleve();
    p.Email = EmailEleve();
    return p;
  });
}

// Only the presence of "@" is tested, not the form of the address.
std::string AdresseMail(const std::string& champ) {
  const std::string a = Trim(champ);
  return a.find('@') == std::string::npos ? std::string() : a;
}

std::string AdresseProfesseur(Cardinal ressource) { return AdresseMail(TexteEmailNumero(ressource)); }
std::string AdresseEleve(Cardinal eleve) { return AdresseMail(EmailEleve(eleve)); }
