/*
 * Lets a student keep revision cards, read shared ones and report a card. Requests name a card by
 * its position, so the collection is read again each time and the card picked from it. Changes go
 * through the student's own cards, while counting and fetching follow the collection that the
 * request chooses.
 */
#include "Endpoints.h"
#include "RevisionCollection.h"

namespace school {

namespace {

// Follows the column order that cardsOf asks for.
enum CardColumn { CardId, CardQuestion, CardAnswer };
constexpr int CardsOnAPage = 5;

QList<Row> cardsOf(Call &call, Collection collection = Collection::Own)
{
    return collectionOf(call, collection, "revision_cards", "entry.id, question, answer");
}

QList<Row> chosenCards(Call &call)
{
    // The bounds, 1 to 3, keep the cast within the named collections.
    return cardsOf(call,
                   Collection(call.number("cardchoice", int(Collection::Own), int(Collection::Global))));
}

Answer listCards(Call &call)
{
    const QList<Row> cards = cardsOf(call);
    // Positions start at 1: revisionnumber 6 skips five cards and sends the sixth to the tenth,
    // without their ids.
    QStringList texts = columns(cards.mid(call.number("revisionnumber", 1) - 1, CardsOnAPage), CardQuestion);
    // Pads a short page, so that the total stays the eleventh item.
    texts.resize(2 * CardsOnAPage);
    return Answer::list(texts << QString::number(cards.size()));
}

Answer addCard(Call &call)
{
    const QString className = classOf(call);
    const QString question = call.text("revisionqu");
    const QString answer = call.text("revisionans");
    // Saving is the only way out of the app's form, so a blank card is how a student cancels.
    if (!question.isEmpty() || !answer.isEmpty()) {
        call.database.run("INSERT INTO revision_cards (subject_id, yeargroup, class, question, answer) "
                          "VALUES (?, ?, ?, ?, ?)",
                          {call.subjectId(), call.number("yeargroup"), className, question, answer});
        // Comes after the insert so that the new card is counted too, and relies on the request's
        // transaction to undo it on refusal.
        call.requireRoom("revision_cards", "subject_id", call.subjectId());
    }
    return Answer::accepted();
}

Answer editCard(Call &call)
{
    // Taking the id from the student's own cards is what lets the update go by id alone.
    const Row card = entry(call, "revisionedit", cardsOf(call));
    call.database.run("UPDATE revision_cards SET question = ?, answer = ? WHERE id = ?",
                      {call.text("revisionqu"), call.text("revisionans"), card[CardId]});
    return Answer::accepted();
}

Answer deleteCard(Call &call)
{
    // Later cards move up: once card 2 is gone, the old card 3 answers to 2.
    const Row card = entry(call, "delnumber", cardsOf(call));
    call.database.run("DELETE FROM revision_cards WHERE id = ?", {card[CardId]});
    return Answer::accepted();
}

Answer countCards(Call &call)
{
    return Answer::status(int(chosenCards(call).size()));
}

Answer fetchCard(Call &call)
{
    return Answer::list(entry(call, "cardnumber", chosenCards(call)).mid(CardQuestion));
}

Answer reportCard(Call &call)
{
    // A report that clashes with a stored one is dropped, and the app still hears that it was
    // accepted.
    call.database.run("INSERT OR IGNORE INTO card_reports VALUES (?, ?, ?, ?)",
                      {call.subjectId(), call.number("yeargroup", 7, 13), call.text("revisionqu"),
                       call.text("revisionans")});
    return Answer::accepted();
}

} // namespace

void addRevisionCardsEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/revisionquestiond.php", listCards},
        {"/revisionadda.php", addCard},
        {"/revisionedit.php", editCard},
        {"/revisiondelete.php", deleteCard},
        {"/revisioncount.php", countCards},
        {"/revisionmycard6.php", fetchCard},
        {"/revisioncardreport.php", reportCard},
    });
}

} // namespace school
