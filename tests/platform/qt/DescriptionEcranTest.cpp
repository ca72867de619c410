// The program's description of its screen over a Unix socket: nothing
// without the variable; with it, a form's controls with their names, texts
// and places (a password entry's text masked), the texts a self-painted
// control drew, and the elements a registered description gives.
#include "platform/qt/DescriptionEcran.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/qt/Forms.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "support/TestSupport.h"

namespace {

// A self-painted control that draws one text and describes two elements.
class TPanneauDessine : public TCustomControl {
  Q_CLASS(TPanneauDessine, TCustomControl)
 public:
  using TCustomControl::TCustomControl;

 protected:
  // The two texts start at 4 and 60, one inside each of the elements described below, so each text
  // can be matched to its place.
  void Paint() override {
    Canvas()->TextOut(4, 2, "Lundi");
    Canvas()->TextOut(60, 2, "Mardi");
  }
};

// Describes two days side by side. The first has no text and is selected; the second brings its
// own text in lower case, which tells it apart from the drawn "Mardi".
void DecrireJours(TControl*, TElementsInspection& elements) {
  elements.push_back({"jour", "", Bounds(0, 0, 50, 20), {{"numero", "1"}}, true});
  elements.push_back({"jour", "mardi", Bounds(50, 0, 50, 20), {{"numero", "2"}}, false});
}

// One request on the socket, its answer once the message loop served it.
QJsonObject Demander(const std::string& chemin, const std::string& requete) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  std::strcpy(adresse.sun_path, chemin.c_str());
  if (::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    ::close(fd);
    // An empty object stands for a failed connection, so the checks in the callers fail on missing
    // keys.
    return {};
  }
  const std::string ligne = requete + "\n";
  (void)!::write(fd, ligne.data(), ligne.size());
  // The socket is served by this same thread. The connection and the request wait in the kernel
  // until the message loop runs; reading before that would block for good.
  Application->ProcessMessages();
  std::string reponse;
  char tampon[4096];
  // Reads until the other end closes the connection, so each connection carries a single request
  // and its answer.
  for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;) reponse.append(tampon, std::size_t(n));
  ::close(fd);
  // Text that is not valid JSON gives an empty object too.
  return QJsonDocument::fromJson(QByteArray::fromStdString(reponse)).object();
}

// Searches the control and then its descendants, depth first, and returns the first one with this
// name. An empty object means not found, which is unambiguous because a match holds at least its
// name.
QJsonObject ControleNomme(const QJsonObject& c, const QString& nom) {
  if (c["nom"].toString() == nom) return c;
  for (const QJsonValue& e : c["enfants"].toArray()) {
    QJsonObject trouve = ControleNomme(e.toObject(), nom);
    if (!trouve.isEmpty()) return trouve;
  }
  return {};
}

// Gives each test a socket path in a temporary directory of its own and announces it through the
// environment. Starting is left to the test, which can then check the result.
class Inspection : public ::testing::Test {
 protected:
  void SetUp() override {
    chemin_ = dossier_.Path() + "/inspection.sock";
    ::setenv("QUILLON_INSPECTION", chemin_.c_str(), 1);
  }
  void TearDown() override {
    // Runs even when a test stopped halfway, and also after a test that has already stopped the
    // service itself, so a second stop must do no harm.
    ArreterInspection();
    ::unsetenv("QUILLON_INSPECTION");
  }
  testsupport::TempDir dossier_;
  std::string chemin_;
};

}  // namespace

TEST(InspectionSansVariable, NeListePasEtNeCreeRien) {
  ::unsetenv("QUILLON_INSPECTION");
  // Without the variable the start is refused and nothing is left active.
  EXPECT_FALSE(DemarrerInspectionSiDemandee());
  EXPECT_FALSE(InspectionActive());
}

TEST_F(Inspection, DecritLaFicheSesControlesLeursTextesEtLeursElements) {
  ASSERT_TRUE(DemarrerInspectionSiDemandee());
  ASSERT_TRUE(std::filesystem::exists(chemin_));
  // The description is registered for the class, not for one control, and before the form exists.
  InscrireDescriptionElements(TPanneauDessine::StaticClass(), DecrireJours);
  TForm* f = NewForm<TForm>();
  f->SetCaption("Fiche d'essai");
  f->SetBounds(100, 80, 300, 200);
  auto* b = new TButton(f);
  b->SetParent(f);
  b->SetName("OKBtn");
  b->SetCaption("Créer");
  b->SetBounds(10, 100, 80, 25);
  auto* p = new TPanneauDessine(f);
  p->SetParent(f);
  p->SetName("Jours");
  p->SetBounds(10, 10, 120, 20);
  // Any value other than the default will do; it has to come back as the number 3 in the answer.
  p->SetCursor(TCursor(3));
  f->Show();
  Application->ProcessMessages();
  // Paints the panel now, so that both of its texts have been drawn before the state is asked for.
  p->Repaint();

  const QJsonObject etat = Demander(chemin_, "etat");
  QJsonObject fenetre;
  // The application may have other windows, so the form is picked out by its title.
  for (const QJsonValue& v : etat["fenetres"].toArray())
    if (v.toObject()["titre"].toString() == "Fiche d'essai") fenetre = v.toObject();
  ASSERT_FALSE(fenetre.isEmpty());
  EXPECT_EQ(fenetre["genre"].toString(), "fiche");
  EXPECT_TRUE(fenetre["affichee"].toBool());
  // The list names base classes as well, so a client can recognise a form without knowing its
  // exact class.
  EXPECT_TRUE(fenetre["classes"].toArray().contains(QString("TCustomForm")));

  const QJsonObject bouton = ControleNomme(fenetre["controle"].toObject(), "OKBtn");
  ASSERT_FALSE(bouton.isEmpty());
  // The ANSI caption reaches the answer in UTF-8.
  EXPECT_EQ(bouton["texte"].toString(), QString::fromStdU16String(u"Cr\u00e9er"));
  // Places are given in screen coordinates, so the expected corner is converted from the button's
  // own origin, and the size is added as 80 and 25.
  const TPoint coin = b->ClientToScreen({0, 0});
  EXPECT_EQ(QJsonDocument(bouton["rect"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
            "[" + std::to_string(coin.X) + "," + std::to_string(coin.Y) + ",80,25]");
  // Nothing cuts the button off, so its visible part is the whole of it.
  EXPECT_EQ(QJsonDocument(bouton["rect_visible"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
            QJsonDocument(bouton["rect"].toArray()).toJson(QJsonDocument::Compact).toStdString());
  EXPECT_TRUE(bouton["affiche"].toBool());
  // The default cursor goes untold; another one by its number.
  EXPECT_FALSE(bouton.contains("curseur"));

  const QJsonObject jours = ControleNomme(fenetre["controle"].toObject(), "Jours");
  ASSERT_FALSE(jours.isEmpty());
  EXPECT_EQ(jours["curseur"].toInt(), 3);
  QStringList textes;
  for (const QJsonValue& t : jours["textes"].toArray()) textes << t.toObject()["texte"].toString();
  // The texts are listed in the order in which they were drawn.
  EXPECT_EQ(textes, (QStringList{"Lundi", "Mardi"}));
  const QJsonArray elements = jours["elements"].toArray();
  ASSERT_EQ(elements.size(), 2);
  const TPoint origine = p->ClientToScreen({0, 0});
  // An element without a text takes the texts drawn inside it.
  EXPECT_EQ(elements[0].toObject()["texte"].toString(), "Lundi");
  // The selection flag comes straight from the registered description.
  EXPECT_TRUE(elements[0].toObject()["selectionne"].toBool());
  EXPECT_EQ(elements[1].toObject()["texte"].toString(), "mardi");
  EXPECT_EQ(elements[1].toObject()["attributs"].toObject()["numero"].toString(), "2");
  // The description gives places relative to the panel; the answer moves them by the panel's
  // origin on the screen, so 50 becomes origine.X + 50.
  EXPECT_EQ(QJsonDocument(elements[1].toObject()["rect"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
            "[" + std::to_string(origine.X + 50) + "," + std::to_string(origine.Y) + ",50,20]");

  EXPECT_TRUE(Demander(chemin_, "ping")["pret"].toBool());
  // An unknown request is answered with an error text instead of silence, so the client does not
  // wait in vain.
  EXPECT_FALSE(Demander(chemin_, "autre chose")["erreur"].toString().isEmpty());
  f->Free();
  ArreterInspection();
  EXPECT_FALSE(InspectionActive());
  // Stopping also removes the socket file, so no later client finds a path that nobody serves.
  EXPECT_FALSE(std::filesystem::exists(chemin_));
}

TEST_F(Inspection, UnControleCoupeParSonParentAUnePartieVisiblePlusPetite) {
  ASSERT_TRUE(DemarrerInspectionSiDemandee());
  TForm* f = NewForm<TForm>();
  f->SetCaption("Coupe");
  f->SetBounds(50, 50, 300, 200);
  auto* panneau = new TPanel(f);
  panneau->SetParent(f);
  panneau->SetBounds(0, 0, 100, 50);
  auto* b = new TButton(f);
  b->SetParent(panneau);
  b->SetName("Debordant");
  // The button runs from 60 to 140 in a panel only 100 wide, so 40 of its 80 pixels can be seen.
  b->SetBounds(60, 10, 80, 25);
  f->Show();
  Application->ProcessMessages();
  const QJsonObject etat = Demander(chemin_, "etat");
  QJsonObject bouton;
  for (const QJsonValue& v : etat["fenetres"].toArray())
    if (v.toObject()["titre"].toString() == "Coupe") bouton = ControleNomme(v.toObject()["controle"].toObject(), "Debordant");
  ASSERT_FALSE(bouton.isEmpty());
  const QJsonArray r = bouton["rect"].toArray(), visible = bouton["rect_visible"].toArray();
  // The full rectangle keeps the real size; only the visible one is cut by the parent.
  EXPECT_EQ(r[2].toInt(), 80);
  EXPECT_EQ(visible[2].toInt(), 40);
  f->Free();
}

// A password entry serves its mask, never its text, anywhere in the answer;
// another entry serves its text.
TEST_F(Inspection, UneSaisieDeMotDePasseEstServieMasquee) {
  ASSERT_TRUE(DemarrerInspectionSiDemandee());
  TForm* f = NewForm<TForm>();
  f->SetCaption("Connexion");
  f->SetBounds(50, 50, 300, 200);
  auto* code = new TEdit(f);
  code->SetParent(f);
  code->SetName("EditCode");
  code->SetBounds(10, 10, 120, 24);
  code->SetText("SPR");
  auto* mot = new TEdit(f);
  mot->SetParent(f);
  mot->SetName("EditMotDePasse");
  mot->SetBounds(10, 40, 120, 24);
  mot->SetPasswordChar('*');
  // The text is six single-byte characters, the accented one included, so the mask expected below
  // has six stars.
  mot->SetText("s3cr\xE9t");
  f->Show();
  Application->ProcessMessages();
  const QJsonObject etat = Demander(chemin_, "etat");
  const QByteArray tout = QJsonDocument(etat).toJson(QJsonDocument::Compact);
  // Searches the whole answer and not just the entry's own field, so the text cannot slip out
  // through another key. The part looked for is plain ASCII and does not depend on how the accent
  // is encoded.
  EXPECT_FALSE(tout.contains("s3cr"));
  QJsonObject fenetre;
  for (const QJsonValue& v : etat["fenetres"].toArray())
    if (v.toObject()["titre"].toString() == "Connexion") fenetre = v.toObject();
  ASSERT_FALSE(fenetre.isEmpty());
  EXPECT_EQ(ControleNomme(fenetre["controle"].toObject(), "EditMotDePasse")["texte"].toString(), "******");
  EXPECT_EQ(ControleNomme(fenetre["controle"].toObject(), "EditCode")["texte"].toString(), "SPR");
  // The masking concerns the answer alone; the control still returns its real text to the program.
  EXPECT_EQ(mot->Text(), "s3cr\xE9t");
  f->Free();
}
