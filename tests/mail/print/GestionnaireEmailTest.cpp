// The e-mail options of a print run and the managers that build its mails:
// the options' rules and stored tree, attachment names, who is concerned,
// the mails built per resource, and a batch sent to the aiosmtpd sink and
// read back by Python's email package.
#include "mail/print/GestionnaireEmail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BaseMailEssai.h"
#include "mail/EnvoiCourriers.h"
#include "mail/ParametresSmtp.h"
#include "mail/ServeurSmtpEssai.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace gestionnaire_email_test {

// The string is built from a pair of iterators so that the zero bytes inside the picture are kept;
// built from a C string it would stop at the first one. The bytes have to form a real picture
// because pngcheck reads them after the SMTP test.
std::string PngEssai() {
  std::vector<Byte> o = testsupport::FromHex(
      "89504E470D0A1A0A0000000D4948445200000002000000020802000000FDD49A730000001149444154789C63F8CFC000440C60F2"
      "3F001BF203FDF3E74BB10000000049454E44AE426082");
  return std::string(o.begin(), o.end());
}

// Returns an owning pointer, so a call can be written straight into Definir as a temporary.
std::unique_ptr<TTableauIndices> Indices(std::initializer_list<Cardinal> valeurs) {
  auto t = std::make_unique<TTableauIndices>(16);
  for (Cardinal v : valeurs) t->AjouterTrie(v);
  return t;
}

TEST(OptionsEmailTest, ChosenKindsAndStoredTree) {
  TOptionsEmail o;
  // By default the three kinds are offered (7 = 1 + 2 + 4) but none is chosen, so a print mails
  // nobody until a choice is made.
  EXPECT_EQ(o.GenresProposes, 7);
  EXPECT_EQ(o.GenresChoisis(), 0);
  EXPECT_EQ(o.NombreDestinatairesProposes(), 3);
  // The offered kinds act as a mask on the chosen ones: with students and teachers offered the
  // mask is 3, and asking for 7 leaves 7 & 3 = 3. The mask has to be set before the choice for
  // this to show.
  o.GenresProposes = BitDestinataire(DestinataireEleve) | BitDestinataire(DestinataireProfesseur);
  o.DefinirGenresChoisis(7);
  EXPECT_EQ(o.GenresChoisis(), 3);
  EXPECT_EQ(o.NombreDestinatairesProposes(), 2);
  o.Mode = ModeMailEtImprimer;
  o.TexteImpression = true;
  // Slot 1 is left out on purpose: reading back must give an empty text there and must not shift
  // slot 2 down.
  o.DefinirAdresses(0, "a@x.invalid; b@x.invalid");
  o.DefinirAdresses(2, "c@x.invalid");
  o.DefinirTextesMail(DestinataireProfesseur, "Votre emploi du temps", "Emploi", "Bonjour,\r\nvoici.");
  o.DefinirTextesMail(DestinataireAutre, "Autre", "", "Pour info");  // kind not offered: not stored
  o.DefinirTextesMail(5, "x", "x", "x");                               // outside: nothing
  // Reading with a kind out of range gives empty texts instead of failing, which matches the write
  // above being ignored.
  EXPECT_EQ(o.TextesMail(5).Objet, "");
  TProprietes p;
  o.EcrireProprietes(p);
  // Read by a print offering all three kinds: the byte stays 3, the others' texts untouched.
  TOptionsEmail tous;
  // Filled before the reading, so that texts left untouched can be told from texts cleared because
  // the store has none for this kind.
  tous.DefinirTextesMail(DestinataireAutre, "garde", "", "garde");
  tous.LireProprietes(p);
  EXPECT_EQ(tous.GenresChoisis(), 3);
  EXPECT_EQ(tous.Mode, ModeMailEtImprimer);
  EXPECT_TRUE(tous.TexteImpression);
  EXPECT_EQ(tous.Adresses(0), "a@x.invalid; b@x.invalid");
  EXPECT_EQ(tous.Adresses(1), "");
  EXPECT_EQ(tous.Adresses(2), "c@x.invalid");
  EXPECT_EQ(tous.TextesMail(DestinataireProfesseur).Contenu, "Bonjour,\r\nvoici.");
  // "Emploi" was given as the document name when writing, so the empty value here shows a field
  // lost by design in a round trip, unlike the subject and the content.
  EXPECT_EQ(tous.TextesMail(DestinataireProfesseur).NomDocument, "");  // never stored
  EXPECT_EQ(tous.TextesMail(DestinataireAutre).Objet, "garde");
  // Read by a print offering the teachers alone: only they stay chosen.
  TOptionsEmail profs;
  profs.GenresProposes = BitDestinataire(DestinataireProfesseur);
  profs.LireProprietes(p);
  // The stored 3 is masked again by what the reader offers: the student bit falls away and the
  // teacher bit stays.
  EXPECT_EQ(profs.GenresChoisis(), BitDestinataire(DestinataireProfesseur));
  // Nothing offered: nothing read, nothing written.
  TOptionsEmail aucun;
  aucun.GenresProposes = 0;
  aucun.LireProprietes(p);
  // The store holds ModeMailEtImprimer, so finding the default mode here proves that the reading
  // stopped before the mode too, not just before the kinds.
  EXPECT_EQ(aucun.Mode, ModeMailSeul);
  TProprietes vide;
  aucun.EcrireProprietes(vide);
  TypeValeurProp v;
  // Not even an empty entry may be created, otherwise a print without e-mail would leave a trace
  // in the stored tree.
  EXPECT_FALSE(vide.Chercher("OptionsEMail", v));
}

// A send's result as shown: each failure's error, with the server's reply,
// after "Détail :"; a result without failure is its text alone.
TEST(ResultatCourriersTest, FailuresShownWithTheServersReply) {
  std::unique_ptr<TResultatEnvoiCourriersHtml> r(new TResultatEnvoiCourriersHtml());
  r->CompterSucces();
  EXPECT_EQ(TexteResultatCourriers(*r), r->Texte());
  r->AjouterEchec(new TErreur("Le courrier électronique n'a pas pu être délivré à a@lycee.invalid.\n"
                              "Message du serveur :\n550 Destinataire inconnu"),
                  {"a@lycee.invalid"});
  const std::string texte = TexteResultatCourriers(*r);
  // A search backwards from position 0 can match at position 0 alone, so this is a "starts with"
  // test. Texte() is asked again after the failure was added, since the earlier text may no longer
  // be the one shown.
  EXPECT_EQ(texte.rfind(r->Texte() + "\r\n\r\nDétail :\r\n\r\nLe courrier électronique n'a pas pu être délivré", 0), 0u)
      << texte;
  EXPECT_NE(texte.find("Message du serveur :\n550 Destinataire inconnu"), std::string::npos) << texte;
}

TEST(OptionsEmailTest, AttachmentNamesAndAddressText) {
  TOptionsEmail o;
  TGestionnaireEmail mhtml(o, DocumentMhtml, true, true, true), pdf(o, DocumentPdf, true, true, true);
  const std::string long250(250, 'x');
  // The text is cut at 200 characters and marked with "...": 250 x give 200 x and the dots, while
  // exactly 200 y stay whole with no dots. The four dots of the PDF case are those three plus the
  // one of ".pdf". An empty text drops the " - " joiner as well.
  const struct {
    const TGestionnaireEmail* g;
    std::string texte, attendu;
  } noms[] = {
      {&mhtml, long250, std::string(200, 'x') + "... - Version Imprimable.mhtml"},
      {&mhtml, std::string(200, 'y'), std::string(200, 'y') + " - Version Imprimable.mhtml"},
      {&mhtml, "", "Version Imprimable.mhtml"},
      {&pdf, long250, std::string(200, 'x') + "....pdf"},
      {&pdf, "Emploi", "Emploi.pdf"},
  };
  for (const auto& c : noms) EXPECT_EQ(c.g->NomPieceJointe(c.texte), c.attendu) << c.texte.size();
  std::string reste = "  a@x.invalid ; ;b@x.invalid";
  EXPECT_EQ(TGestionnaireEmail::ExtraireAdresse(reste), "a@x.invalid");
  EXPECT_EQ(reste, " ;b@x.invalid");
  EXPECT_EQ(TGestionnaireEmail::ExtraireAdresse(reste), "");
  EXPECT_EQ(TGestionnaireEmail::ExtraireAdresse(reste), "b@x.invalid");
  EXPECT_EQ(reste, "");
  // Only the pair CR LF counts as a line break; a lone CR or LF passes unchanged. The final pair
  // also becomes ";", which leaves a trailing separator.
  EXPECT_EQ(TGestionnaireEmail::RemplacerSautsDeLigne("a\r\nb\r\n"), "a;b;");
  EXPECT_EQ(TGestionnaireEmail::RemplacerSautsDeLigne("a\nb\r"), "a\nb\r");
  // The text must be escaped before the breaks are inserted, or the <BR> tags would be escaped
  // too. The CR LF stays behind each tag.
  EXPECT_EQ(TGestionnaireEmail::TexteVersHtml("<b>A & B</b>\r\nfin"), "&lt;b&gt;A &amp; B&lt;/b&gt;<BR>\r\nfin");
  // The document format given to the constructor decides the class of the batch: MHTML needs the
  // one that carries pictures, PDF does not get it.
  EXPECT_TRUE(dynamic_cast<TEnvoiCourriersImagesHtmlMhtml*>(&mhtml.Envois()));
  EXPECT_FALSE(dynamic_cast<TEnvoiCourriersImagesHtmlMhtml*>(&pdf.Envois()));
}

class GestionnaireEmailBase : public ::testing::Test {
 protected:
  // The addresses cover the cases the tests rely on: Dupont's has blanks around it and counts once
  // trimmed, Durand's is blanks alone and counts as none, Tom's is empty.
  void SetUp() override {
    dupont = base.Ressource(GenreProfesseur, "Dupont", "Jean", " jean.dupont@lycee.invalid ");
    martin = base.Ressource(GenreProfesseur, "Martin", "Anne", "anne.martin@lycee.invalid");
    durand = base.Ressource(GenreProfesseur, "Durand", "Paul", "   ");
    classe = base.Ressource(GenreClasse, "3A");
    salle = base.Ressource(GenreSalle, "B12");
    lea = base.Eleve("Leroy", "Léa", "lea@lycee.invalid");
    tom = base.Eleve("Petit", "Tom", "");
  }
  basemail::BaseMailEssai base;
  Cardinal dupont = 0, martin = 0, durand = 0, classe = 0, salle = 0, lea = 0, tom = 0;
};

// Who is concerned, per kind, purpose and mode.
TEST_F(GestionnaireEmailBase, WhoIsConcerned) {
  // The class has one teacher with an address and one without, so it can be concerned by mail and
  // by printing at once; its one student has no address. The room is put in neither table.
  TOptionsEmail o;
  o.ProfesseursParRessource.Definir(classe, Indices({dupont, durand}));
  o.ElevesParRessource.Definir(classe, Indices({tom}));
  struct Cas {
    Byte choisis, mode;
    Cardinal ressource;
    Integer genre, objet;
    bool attendu;
  };
  const Byte P = BitDestinataire(DestinataireProfesseur), E = BitDestinataire(DestinataireEleve),
             A = BitDestinataire(DestinataireAutre);
  // Mode 0 prints nothing, mode 1 prints for those without an address, mode 2 prints for those
  // with one too. Thus Dupont is not printed in mode 1 but is in mode 2. With the others chosen, a
  // resource is mailed even if it has no address itself, as the Durand row shows.
  const Cas cas[] = {
      {P, 0, dupont, GenreConcerneProfesseur, ConcernePourMail, true},
      {P, 0, durand, GenreConcerneProfesseur, ConcernePourMail, false},  // blanks only
      {P, 0, durand, GenreConcerneProfesseur, ConcernePourImpression, false},  // mode 0 prints nothing
      {P, 1, durand, GenreConcerneProfesseur, ConcernePourImpression, true},
      {P, 1, dupont, GenreConcerneProfesseur, ConcernePourImpression, false},
      {P, 2, dupont, GenreConcerneProfesseur, ConcernePourImpression, true},
      {A, 2, dupont, GenreConcerneProfesseur, ConcernePourImpression, false},  // others alone: never printed
      {A, 0, durand, GenreConcerneProfesseur, ConcernePourMail, true},
      {P, 0, durand, GenreConcerneProfesseur, ConcerneToujours, true},
      {P, 0, classe, GenreConcerneClasse, ConcernePourMail, true},   // Dupont has one
      {E, 0, classe, GenreConcerneClasse, ConcernePourMail, false},  // Tom has none
      {E, 1, classe, GenreConcerneClasse, ConcernePourImpression, true},
      {P, 1, classe, GenreConcerneClasse, ConcernePourImpression, true},  // Durand has none
      {P, 0, salle, GenreConcerneClasse, ConcernePourMail, false},        // not in the tables
      {E, 0, lea, GenreConcerneEleve, ConcernePourMail, true},
      {E, 1, tom, GenreConcerneEleve, ConcernePourImpression, true},
      {P, 0, salle, 5, ConcernePourMail, false},
  };
  // One options object serves all rows, so each row sets both the kinds and the mode again. The
  // bytes are turned into int for the message because a stream would print them as characters.
  for (const Cas& c : cas) {
    o.DefinirGenresChoisis(c.choisis);
    o.Mode = c.mode;
    EXPECT_EQ(o.EstConcernee(c.ressource, c.genre, c.objet), c.attendu)
        << int(c.choisis) << " " << int(c.mode) << " " << c.ressource << " " << c.genre << " " << c.objet;
  }
}

// A class with two teachers having an address, teachers and students
// chosen: one mail to both teachers with their texts, one to the students
// with theirs; the names are tags replaced, the MHTML attachment named.
TEST_F(GestionnaireEmailBase, ClassMailsPerRecipientKind) {
  TOptionsEmail o;
  o.DefinirGenresChoisis(3);
  // Four indices go in but two recipients come out: Durand has no usable address, and the room is
  // not a teacher. In the same way Tom drops out of the students.
  o.ProfesseursParRessource.Definir(classe, Indices({dupont, martin, durand, salle}));
  o.ElevesParRessource.Definir(classe, Indices({lea, tom}));
  o.DefinirTextesMail(DestinataireProfesseur, "Profs " + TBaliseImp::Balise(2), "Doc", "Bonjour <profs>");
  o.DefinirTextesMail(DestinataireEleve, "Etudiants", "", "Salut");
  TGestionnaireEmailRessource g(o, DocumentMhtml, true, true, false, GenreConcerneClasse);
  const std::string png = PngEssai();
  // Both calls carry the same class and file name, with the picture in a different argument each
  // time; they add to one resource and do not lead to a second mail.
  g.AjouterImages(classe, &png, "Semaine 1", "3A_1.png", nullptr);
  g.AjouterImages(classe, nullptr, "", "3A_1.png", &png);
  g.ConstruireCourriers();
  // Building the mails uses up the resources gathered so far, so the manager holds none
  // afterwards.
  EXPECT_EQ(g.NombreRessources(), 0);
  ASSERT_EQ(g.Envois().NombreCourriers(), 2u);
  // Within one resource the students' mail comes before the teachers', whatever the order in which
  // the texts were set.
  auto* eleves = dynamic_cast<TCourrierImagesHtmlMhtml*>(g.Envois().Courrier(0));
  auto* profs = dynamic_cast<TCourrierImagesHtmlMhtml*>(g.Envois().Courrier(1));
  // The casts give null for another mail class, and an ASSERT stops the test before the pointers
  // are used.
  ASSERT_TRUE(eleves && profs);
  // The display name is put in quotes, first name before last name, with the trimmed address in
  // angle brackets.
  EXPECT_EQ(eleves->Destinataires(0), (std::vector<std::string>{"\"Léa Leroy\" <lea@lycee.invalid>"}));
  EXPECT_EQ(eleves->Objet, "Etudiants");
  EXPECT_EQ(eleves->NomPieceJointe, "Version Imprimable.mhtml");
  EXPECT_EQ(profs->Destinataires(0), (std::vector<std::string>{"\"Jean Dupont\" <jean.dupont@lycee.invalid>",
                                                               "\"Anne Martin\" <anne.martin@lycee.invalid>"}));
  // The tag is resolved for the class being mailed, not for the teacher who receives it; the
  // expected text comes from the same replacement function.
  EXPECT_EQ(profs->Objet, "Profs " + TBaliseImp::RemplacerBalise(TBaliseImp::Balise(2), classe, GenreClasse));
  EXPECT_EQ(profs->TexteHtml, "Bonjour &lt;profs&gt;");
  EXPECT_EQ(profs->NomPieceJointe, "Doc - Version Imprimable.mhtml");
}

// A teachers print with students and teachers chosen: each teacher gets
// one mail, with the teachers' texts; the one without address none. A name
// that cannot go into a header leaves its teacher out.
TEST_F(GestionnaireEmailBase, TeacherPrintOneMailEach) {
  // The address itself is good, so the line break in the name is the one reason for leaving this
  // teacher out.
  const Cardinal casse = base.Ressource(GenreProfesseur, "Dup\r\nBcc: x@y", "", "casse@lycee.invalid");
  TOptionsEmail o;
  // Students are chosen as well, but a teacher's own print has no students to write to: their
  // subject must not turn up in any mail.
  o.DefinirGenresChoisis(3);
  o.DefinirTextesMail(DestinataireProfesseur, "Pour " + TBaliseImp::Balise(1), "", "");
  o.DefinirTextesMail(DestinataireEleve, "Pour les etudiants", "", "");
  TGestionnaireEmailRessource g(o, DocumentPdf, false, true, true, GenreConcerneProfesseur);
  for (Cardinal p : {dupont, durand, martin, casse}) g.AjouterDocument(p, "%PDF-1.4", "");
  g.ConstruireCourriers();
  // Four documents give two mails, in the order of adding. Durand makes none, so index 1 is Martin
  // although he was added third.
  ASSERT_EQ(g.Envois().NombreCourriers(), 2u);
  EXPECT_EQ(g.Envois().Courrier(0)->Objet, "Pour Dupont");
  EXPECT_EQ(g.Envois().Courrier(1)->Objet, "Pour Martin");
  EXPECT_EQ(g.Envois().Courrier(1)->Destinataires(0).size(), 1u);
}

// The others chosen: every resource's mail goes to the direct addresses the
// address book holds, under the book's name; the mail is made even when
// none is accepted.
TEST_F(GestionnaireEmailBase, FixedAddressesFromTheBook) {
  // The manager is given the book by pointer, so the book is declared first and outlives it.
  TTableEmailDestinataires carnet;
  carnet.Ajouter("Secrétariat", "secretariat@lycee.invalid");
  carnet.Ajouter("Bad\"Name", "cpe@lycee.invalid");
  TOptionsEmail o;
  o.DefinirGenresChoisis(BitDestinataire(DestinataireAutre));
  // Only the first address is in the book. The second is dropped without spoiling the list, and
  // the blanks around ";" do not matter. Slot 0 feeds Destinataires(0) and slot 2 feeds
  // Destinataires(2).
  o.DefinirAdresses(0, "secretariat@lycee.invalid ; inconnu@lycee.invalid");
  o.DefinirAdresses(2, "cpe@lycee.invalid");
  o.DefinirTextesMail(DestinataireAutre, "Copie " + TBaliseImp::Balise(1), "", "");
  TGestionnaireEmailRessource g(o, DocumentPdf, false, true, true, GenreConcerneProfesseur);
  g.CarnetAdresses = &carnet;
  g.AjouterDocument(dupont, "%PDF-1.4", "Dupont.pdf");
  // Durand has no address of his own, yet his document is mailed, because here the recipients are
  // the fixed addresses.
  g.AjouterDocument(durand, "%PDF-1.4", "Durand.pdf");
  g.ConstruireCourriers();
  ASSERT_EQ(g.Envois().NombreCourriers(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    TCourrierHtml* c = g.Envois().Courrier(i);
    EXPECT_EQ(c->Destinataires(0), (std::vector<std::string>{"\"Secrétariat\" <secretariat@lycee.invalid>"}));
    EXPECT_TRUE(c->Destinataires(2).empty());  // its name holds a quote: refused
  }
  // The recipients are the same for both mails, but the tag still follows the resource whose
  // document is attached.
  EXPECT_EQ(g.Envois().Courrier(1)->Objet, "Copie Durand");
  // Without an address book nobody, but the mail is made.
  TGestionnaireEmailRessource sansCarnet(o, DocumentPdf, false, true, true, GenreConcerneProfesseur);
  sansCarnet.AjouterDocument(dupont, "%PDF-1.4", "Dupont.pdf");
  sansCarnet.ConstruireCourriers();
  // A mail without recipients still counts in the batch, so the number of mails says nothing about
  // how many people will be reached.
  ASSERT_EQ(sansCarnet.Envois().NombreCourriers(), 1u);
  EXPECT_TRUE(sansCarnet.Envois().Courrier(0)->Destinataires(0).empty());
}

class GestionnaireEmailSmtp : public serveursmtp::ServeurSmtpEssai {
 protected:
  void SetUp() override {
    ServeurSmtpEssai::SetUp();
    // A skip in the parent's SetUp returns from that function alone, so it has to be tested here
    // before anything is built on the server.
    if (IsSkipped()) return;
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    // The value is copied before setenv, which may invalidate the pointer that getenv returned.
    configAvant = avant ? avant : "";
    setenv("QUILLON_CONFIG_DIR", config.Path().c_str(), 1);
    base = std::make_unique<basemail::BaseMailEssai>();
    // The replacement records each message as "kind:text" and answers at once, so no dialog can
    // hold up the test; the guard puts the hook back.
    hooks.Replace(AfficherMessageHook, [this](Integer genre, const std::string& texte, const std::string&, Integer) {
      messages.push_back(std::to_string(genre) + ":" + texte);
      return ID_OK;
    });
  }
  void TearDown() override {
    // The base is freed while the temporary configuration directory is still in force, before the
    // environment is put back.
    base.reset();
    if (configAvant.empty())
      unsetenv("QUILLON_CONFIG_DIR");
    else
      setenv("QUILLON_CONFIG_DIR", configAvant.c_str(), 1);
    ServeurSmtpEssai::TearDown();
  }
  // The sink's mails, one summary line each.
  std::vector<std::string> Resume() {
    // The script's errors go to the same file as its output, so a failed run shows its reason in
    // the assertion text.
    const std::string sortie = dir.File("resume.txt");
    const std::string commande = python + " '" + serveursmtp::SourceSmtp("print/tools/resume_courriers.py") + "' '" +
                                 dir.Path() + "' > '" + sortie + "' 2>&1";
    EXPECT_EQ(std::system(commande.c_str()), 0) << serveursmtp::LireFichier(sortie);
    std::vector<std::string> lignes;
    std::string texte = serveursmtp::LireFichier(sortie);
    // Each line must end with a line feed to be kept: text after the last one is dropped, and an
    // empty line counts as an entry.
    for (std::size_t debut = 0, fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
      lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
  }

  testsupport::TempDir config;
  std::string configAvant;
  std::unique_ptr<basemail::BaseMailEssai> base;
  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
};

// Three teachers, one without address, MHTML with the pictures inside:
// two mails in one session, read by Python, the pictures passing pngcheck.
TEST_F(GestionnaireEmailSmtp, TeachersMailedInOneSession) {
  // A port of 0 means the server did not start, and the test stops there.
  const Word port = Demarrer(true, {"CRAM-SHA1"});
  ASSERT_NE(port, 0);
  TypeParametresInternet p = Parametres(port);
  p.Confirmes = true;
  EcrireParametresInternet(p);
  const Cardinal dupont = base->Ressource(GenreProfesseur, "Dupont", "Jean", "jean.dupont@lycee.invalid");
  const Cardinal durand = base->Ressource(GenreProfesseur, "Durand", "Paul", "");
  const Cardinal martin = base->Ressource(GenreProfesseur, "Martin", "Anne", "anne.martin@lycee.invalid");
  TOptionsEmail o;
  o.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  o.DefinirTextesMail(DestinataireProfesseur, "Emploi du temps de " + TBaliseImp::Balise(1), "",
                      "Bonjour,\r\nvoici votre semaine.");
  TGestionnaireEmailRessource g(o, DocumentMhtml, true, true, true, GenreConcerneProfesseur);
  const std::string png = PngEssai();
  Integer n = 0;
  // The counter runs on across teachers: Dupont gets 1 and 2, Durand 3 and 4, Martin 5 and 6.
  // Durand's numbers are used up although no mail is built for him, which is why MARTIN_5 is
  // expected below.
  for (Cardinal prof : {dupont, durand, martin})
    for (int page = 0; page < 2; ++page) {
      const std::string nom = UpperCase(NomRessourceNumero(prof)) + "_" + std::to_string(++n) + ".png";
      g.AjouterImages(prof, &png, "", nom, nullptr);
      g.AjouterImages(prof, nullptr, "", nom, &png);
    }
  g.ConstruireCourriers();
  EXPECT_TRUE(g.Envoyer());
  // The whole batch gives one message, not one per mail; only its kind, 3, is checked.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].substr(0, 2), "3:");
  // The fields are the mail's number, subject, recipient, attachment and picture names. The
  // pictures must keep the order of the pages.
  EXPECT_EQ(Resume(), (std::vector<std::string>{
                          "1|Emploi du temps de Dupont|jean.dupont@lycee.invalid|Version Imprimable.mhtml|DUPONT_1.png,"
                          "DUPONT_2.png",
                          "2|Emploi du temps de Martin|anne.martin@lycee.invalid|Version Imprimable.mhtml|MARTIN_5.png,"
                          "MARTIN_6.png"}));
  // The wildcard stands outside the quotes so that the shell expands it, while the quotes protect
  // the directory's name.
  EXPECT_EQ(std::system(("pngcheck -q '" + dir.Path() + "'/*.png > /dev/null 2>&1").c_str()), 0);
  // The printable MHTML document of each mail read again as a message.
  testsupport::TempDir extraits;
  // Each mail file is followed by the subject expected in it. The extracts get their own
  // directory, apart from the sink's files.
  const std::string verifier = python + " '" + serveursmtp::SourceSmtp("tools/verifier_courriers.py") + "' '" +
                               extraits.Path() + "' '" + dir.File("1.eml") + "' 'Emploi du temps de Dupont' '" +
                               dir.File("2.eml") + "' 'Emploi du temps de Martin' > '" + dir.File("v.txt") + "' 2>&1";
  EXPECT_EQ(std::system(verifier.c_str()), 0) << serveursmtp::LireFichier(dir.File("v.txt"));
}

}  // namespace gestionnaire_email_test
