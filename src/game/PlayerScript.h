// The standard match controller of "MainGame": the human against one or two computer players.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/CardNames.h"
#include "game/Cards.h"
#include "game/MatchAssist.h"
#include "game/MatchMarks.h"
#include "game/MatchSnapshot.h"
#include "game/MatchState.h"
#include "game/MoveReport.h"
#include "platform/Component.h"
#include "rules/CellSet.h"
#include "rules/Geometry.h"
#include "rules/Match.h"

namespace jl {

struct ComputerContext;
namespace rules {
struct Move;
}
class InterstitialScript;
class Random;
class SettingsStore;

// Control names of the match screen, matched in the tap handler in this order.
namespace controls {
inline constexpr std::string_view kHandSlotPrefix = "card";
inline constexpr std::string_view kBoardCardTag = "BoardCard";
inline constexpr std::string_view kQuitYes = "quitYes";
inline constexpr std::string_view kExitGame = "exitGame";
inline constexpr std::string_view kQuitNo = "quitNo";
inline constexpr std::string_view kQuitCancel = "quitCancel";
inline constexpr std::string_view kWonCancel = "wonCancel";
inline constexpr std::string_view kCloseButtonGO = "closeButtonGO";
inline constexpr std::string_view kWonReplay = "wonReplay";
inline constexpr std::string_view kReplayButtonGO = "replayButtonGO";
// The connection watch's panel, which blocks the match while the network is gone.
inline constexpr std::string_view kConnectionLost = "connectionLost";
// The standard match's hint and undo (the H key and Ctrl+Z in the window).
inline constexpr std::string_view kHintButton = "hintButton";
inline constexpr std::string_view kUndoButton = "undoButton";
}  // namespace controls

class PlayerScript : public Component {
  public:
    explicit PlayerScript(ScreenContext& context) : Component(context) {}

    // ---- Component ----
    void created() override;
    void start() override;
    void update(const Frame& frame) override;
    void tap(ObjectHandle control) override;
    std::optional<std::string> field(std::string_view name) const override;
    // Only the waits of a turn sleep: the human's turn without a countdown, a computer's
    // thinking, the timed marks; everything that moves or steps frame by frame is now.
    NextChange nextChange() const override;

    // ---- Setup and turn cycle (PlayerScript_setup.cpp, PlayerScript_turns.cpp) ----
    void init();
    // The turn passes on, or the match ends; a mode may hold the match here instead (a
    // completed level shows its panel).
    virtual void changePlayer(rules::Player playerNow);
    void quit();
    // The back key, as the match's panels answer it; a mode answers for its own panels.
    virtual void backKey();
    void leaveMatch(const std::string& target);
    void DelayedLoad(const std::string& sceneName);

    void changeTimer(const Frame& frame);
    void thinkTimer(const Frame& frame);
    void turnCountdown(const Frame& frame);
    // Whether the human's countdown stands still: the deal is not over or a panel takes the taps.
    bool humanClockHeld() const;
    void showTurnSeconds();
    // The whole seconds the human's bar shows now; -1 while it shows none.
    int turnSecondsNow() const;
    // When the turn countdown next changes what it shows, or ends.
    NextChange turnCountdownNextChange() const;
    void adHandOff();

    // ---- Drawing (PlayerScript_drawing.cpp) ----
    void cardPickup(int count);
    void compPickUp(int count, rules::Player player);
    // Where a player's draws come from: the side's source the mode handed over, or else the
    // platform's random source.
    Random& drawSource(rules::Player player);
    void swapCards(const std::string& cardInHand);

    // ---- The human's moves (PlayerScript_moves.cpp) ----
    void cardSelection(ObjectHandle h);
    void playerClicked(ObjectHandle cardName);
    // Whether a free cell of the selected card may light up: one of lightableCells, or any
    // when the mode allows every cell.
    bool highlightable(int index) const;
    void cellTap(ObjectHandle x);
    void playerSelected(ObjectHandle cardName);
    void clearSelection();
    void timer(const Frame& frame);

    // ---- One move's rule, whoever makes it (PlayerScript_step.cpp) ----
    // The match as the rules see it now.
    rules::Match matchValue() const;
    // The move the human's selected card makes on the tapped cell; none when the rules refuse it.
    std::optional<rules::Move> humanMove(int cell) const;
    // Carries out a legal move's rule for the player whose turn it is: the chip placed or taken
    // away, the Jack played, the card out of the hand (the human's twin keeping a free record).
    // The draw and the sequence check follow once the mover's looks are shown.
    void carryOutRule(const rules::Move& move);

    // ---- Sequences (PlayerScript_sequences.cpp) ----
    // The move just made is checked for the player's lines: they are counted and their chips
    // become sequence chips at once, and the move is reported to the mode. The show waits for
    // the turn's change timer.
    void sequenceCheck(rules::Player player);
    // The turn's change timer has started: the lines the move made (checked now if the move was
    // not) begin their show.
    void showMoveSequences();
    // The show of one or two lines, of cells that are sequence chips already.
    void seqAnimation(rules::Player player, int iz, int count, int f, int iz1, int count1,
                      int f1);

    // ---- The computer (PlayerScript_computer.cpp) ----
    void compPlayer();

    // ---- Match end (PlayerScript_end.cpp) ----
    void findWinner();
    void gameOver(EndResult result);
    void givePoints(EndResult result);
    void gameOverTimer(const Frame& frame);
    // The board as the match ended: every chip back on its cell, none falling or cleared away.
    void showEndedBoard();

    // ---- What the result panels and the players' panels say (PlayerScript_result.cpp) ----
    // Why the match ended, in one line: "You made two sequences", "Your time ran out" ...
    std::string endingLine() const;
    // The end panel's reason, sides and coins, once the result and its payout are known.
    void showResultTexts();
    // Each player's panel shows its sequences out of two ("1/2").
    void showScores();

    // ---- Board effects (PlayerScript_effects.cpp) ----
    void changeChips();
    void cardAnimation(const std::string& cn);
    void coinAnimation(const Frame& frame);
    void animationCard(const Frame& frame);
    void timerSequenceAnimation(const Frame& frame);
    void timerSeqAnimParticle(const Frame& frame);
    void timerJackAnimation(const Frame& frame);
    void timerSwapAnimation(const Frame& frame);

    // ---- Marks for the player's eye (PlayerScript_marks.cpp) ----
    // None of them is read back by the match; they follow its moves and turns.
    void setupMarks();
    // The panels' chip legends and names and the last-move rings' colours, from the chips.
    void dressPanels();
    void markMove(rules::Player player, int cell);
    void leaveGhost(ObjectHandle removedChip);
    // The steady turn marker shows the player; none once the match has a result.
    void markTurn(std::optional<rules::Player> player);
    void lightSelection();
    void clearLights();
    void markPileOwner(rules::Player player);
    void markSequenceOwner(rules::Player player);
    void recordSequence();
    void updateMarks(const Frame& frame);
    // The steps of updateMarks, each run only in a frame that has something for it.
    void followTurn(bool decided);
    void stepTimedMarks(float dt);
    void lookForCornerCard();
    void followSequenceBanner();
    void markFinalBoard();
    // The dealt cards are in the hand at once (a test's hand is a finished deal).
    void finishDeal();
    // The controls of the marks (the end panels' "SEE BOARD" controls such as "viewBoardWon"
    // and "viewBoardGO", and "showResult"); false for others.
    bool marksTap(std::string_view name);
    // A player's name as the screen shows it: "YOU", "PLAYER 2", or the presented opponent's.
    std::string displayName(rules::Player player) const;

    // ---- Test setup, for tests and the headless tool's scripts ----
    // The record gets owner and status; its chip "coin_<index>" appears under AllCoins at the
    // cell, with the owner's picture (the "_seq" one for "S"), replacing a chip already there.
    void setupChip(int index, const std::string& owner, const std::string& status);
    // The record becomes free again and its chip object goes.
    void setupFree(int index);
    // The player's five slots (555 empty); an index held by another slot leaves it first. The
    // human's slot objects then show those cards, as after a deal.
    void setupHand(const std::string& player, const std::array<int, 5>& indices);
    // The turn passes to the player, as a turn change would give it (a computer starts thinking).
    void setupTurn(const std::string& player);
    // Every timer's name and remaining time.
    std::vector<std::pair<std::string, float>> timers() const;

    // ---- Going on after the game was closed (PlayerScript_resume.cpp) ----
    // The match as the save file keeps it.
    MatchSnapshot snapshot() const;
    // The snapshot but for the records' statuses and owners (undo keeps the board's value
    // instead).
    MatchSnapshot snapshotBesideRecords() const;
    // Saves the match, when the platform keeps one and this match may go on later: the whole
    // match for a standard or level match, the loss that is due for a coin match.
    void saveForResume();
    // The saved match is gone: the match has its result or was left.
    void forgetSavedMatch();
    // Inside the batch that writes the match's result: the mark that this match's save is
    // settled, so that a start that still finds the save removes it without paying again.
    // Written only by a match that keeps a save.
    void settleSavedMatch(SettingsStore& store) const;

    // ---- Hints and undo (PlayerScript_hints.cpp, PlayerScript_undo.cpp) ----
    // Finds the controls; a screen without them (a level, the tutorial) offers neither, and a
    // coin match hides them.
    void setupAssist();
    // Each frame: the controls look as what they may do now, a hint goes once it no longer
    // fits the hand or the turn, a refused control's note fades.
    void updateAssist(const Frame& frame);
    bool hintOutdated() const;
    // When the hint, the two controls' looks or the refusal note next change by themselves.
    NextChange assistNextChange() const;
    // The human may ask for a hint or take a move back now: the human's turn, no move made,
    // nothing in the air, no panel over the board.
    // (Asked every frame: its first test, which most frames fail, is read where it is asked.)
    bool assistReady() const {
        return assist.offered && state.currentPlayer == rules::Player::One && !state.p1Played &&
               !matchDecided() && matchAtRest();
    }
    // Nothing in the air: no move being shown, no computer thinking, no card dealt or flying,
    // no panel over the board.
    bool matchAtRest() const;
    void hintTap();
    // The expert's move for the human's hand now; none when nothing can be played.
    std::optional<rules::Move> hintMove() const;
    void clearHint();
    // "card=S cell=I" of the hint on show (slot 1 to 5; 555 for a dead card to exchange), or
    // "none".
    std::string hintField() const;
    // Keeps the match as the human's turn starts, for undo.
    void recordTurnForUndo();
    // The match as it stands, kept as undo keeps a turn's start.
    KeptTurn keptTurn() const;
    bool canUndo() const;
    void undoTap();
    // Puts back the match as a human turn's start was kept, board, hands, counts, marks and
    // all, with every animation and timer called off.
    void restoreTurn(const KeptTurn& turn);

    // ---- The match ----
    MatchState state;
    MatchAssist assist;
    MatchMarks marks;
    std::string identifier;  // the device's model name, for the tablet rule

    // ---- Screen objects, bound by name when the screen is created ----
    ObjectHandle p1Turn, p2Turn, p3Turn;
    ObjectHandle p1TurnMain, p2TurnMain, p3TurnMain;
    ObjectHandle p1TurnBacky, p2TurnBacky, p3TurnBacky;
    ObjectHandle p1Pickup, p2Pickup, p3Pickup;
    ObjectHandle p2Main, p3Main;
    ObjectHandle p1Image, p2Image, p3Image;
    ObjectHandle p2Text, p3Text;
    ObjectHandle centerCards, cardTarget, arrowExitGame, quitGame;
    ObjectHandle wonCoins, coinParticle, gameOverAnim, seqCanvas, seqConfetti, AdsManager;
    ObjectHandle card1, card2, card3, card4, card5;
    ObjectHandle borderCard1, borderCard2, borderCard3, borderCard4, borderCard5;
    ObjectHandle arrow1, arrow2, arrow3, arrow4;
    ObjectHandle coinObject, coin1, coin2, coin3, cObject;
    ObjectHandle animCOIN_MAIN, animCOIN_TARGET;
    ObjectHandle particles, ps;
    ObjectHandle cardObject, p1AnimCard, p2AnimCard, p3AnimCard;
    ObjectHandle seqAnimCard, seqAnimCard1, seqAnimCoin, seqAnimCoin1;
    ObjectHandle jackAnimObject, jackAnimCard, jackSoundRef;
    ObjectHandle swapAnimObject, swapAnimCard1, swapAnimCard2;
    ObjectHandle winnerAnim, winnerPic, winnerText, wonTextImage;
    ObjectHandle goPlayerSeqCount, goOppoSeqCount, gameoverCoins, gameoverDrawText, connectionLost;
    ObjectHandle allCoins, sAllCoins;

  private:
    // A screen object asked for often, found by name the first time and again only once it is
    // gone: an object keeps its name, and one made later never comes before it, so the kept
    // one is the one a search by name would find.
    ObjectHandle foundOnce(ObjectHandle& kept, std::string_view name) const {
        if (!kept.valid()) kept = scene().find(name);
        return kept;
    }
    // The marks' own objects, by the name they are found by.
    struct MarkObjects {
        ObjectHandle ghost, cue, cornerHint, seqCheer, seqOwnerChip, seqOwnerText;
        ObjectHandle pileOwnerChip, pileOwnerText;
        std::array<ObjectHandle, 3> turnFrames, turnLabels;
    };
    MarkObjects markObjects_;
    // The board's cells and the sequence overlay's, by board index.
    mutable std::array<ObjectHandle, kBoardCells> cellObjects_{}, overlayCells_{};
    // The lights and rings of the selected card, made by lightSelection: the light
    // ("light_<idNo>", none for other cards) and the ring or target beside each of marks.lit
    // and marks.targets.
    std::vector<ObjectHandle> litLights_, litRings_, targetMarks_;
    // The dealt cards' flying pictures and the gaps they fill, found once.
    std::array<ObjectHandle, 5> dealCards_{}, dealGaps_{};
    // The sheets behind the screen's panels, and the human's seconds left ("p1TurnSeconds")
    // with the figure it shows (-1 while hidden).
    std::vector<ObjectHandle> blockers_;
    ObjectHandle turnSeconds_;
    int secondsShown_ = -2;
    // A screen laid out without a catalogue holder still gets a list of its own.
    std::vector<Cards> ownCatalogue_;
    std::vector<Cards>* catalogue_ = &ownCatalogue_;
    // The id of the save this match keeps; "" while it keeps none.
    std::string savedMatchId_;
    // What the move in progress changed so far, reported when it is checked for sequences.
    MoveReport move_;

  protected:
    // The settings read from the store when the match starts (player count, difficulty, avatar,
    // mode, sound), before anything is shown or dealt, with a mode's own over them.
    void readSettings();

    // ---- What a mode built on this match is told; the standard match needs none of it ----
    // A move is done and checked for sequences: what it changed, once per move, before the
    // turn passes. A turn passed without a move reports nothing changed.
    virtual void moveFinished(const MoveReport&) {}
    // The turn's change timer has ended with no sequence effect running; the turn passes next.
    virtual void turnEnds() {}
    // The turn has passed to another player, and the match goes on.
    virtual void turnPassed() {}
    // A player has won, and the result is paid and shown; what the mode writes to the store here
    // is part of the result's change.
    virtual void matchWon(rules::Player) {}
    // What the mode keeps of its own in the save, and puts back; false when the saved values
    // are none the mode could have made.
    virtual void saveModeFields(std::map<std::string, int>&) const {}
    virtual bool restoreModeFields(const std::map<std::string, int>&) { return true; }

    // ---- What a mode built on this match hands it before the match starts; these are the
    // standard match's own ----
    // The player count and difficulty the mode plays by whatever the menu stored, and whether
    // the menu's random mode and expert opponent apply.
    std::optional<int> fixedPlayers;
    std::optional<rules::Difficulty> fixedDifficulty;
    bool opponentsFromMenu = true;
    // Where the human's and the computers' draws come from; none: the platform's random source.
    Random* humanDraws = nullptr;
    Random* computerDraws = nullptr;
    // The human's first draws, in order, whatever was picked (a level's opening hand), and how
    // many of them were drawn so far.
    std::vector<int> forcedHumanDraws;
    int forcedDrawsTaken = 0;
    // The board cells a selected card may light up; none: every free cell of the card.
    std::optional<rules::CellSet> lightableCells;
    // The most sequences one move counts when its chip completes two lines at once; both lines
    // animate all the same.
    int sequencesPerMove = 2;
    // The chips of the layout stay: the selected design does not apply.
    bool keepsLayoutChips = false;
    // A result is paid and counted; where it is not (a level, which pays its own reward), the
    // result only lets the save go.
    bool paysResults = true;
    // The screen that opens to go on with this match after the game was closed; "" when it
    // starts afresh instead.
    std::string resumeScreen = "MainGame";
    // The end panels that "SEE BOARD" controls put aside, by the control's name.
    std::vector<std::pair<std::string_view, ObjectHandle*>> boardViewPanels{
        {"viewBoardWon", &winnerAnim}, {"viewBoardGO", &gameOverAnim}};
    // A mode's own result panel stands for the match's (a failed level): the computers move no
    // more, and a decided match shows no winner panel over it.
    bool modeResultShown = false;

    // Chips and silence, as the match starts with them.
    void prepareTable();
    void showPlayerPanels();
    // Puts the match the menu chose to continue in place; false when there is none.
    bool resumeSavedMatch();
    // What a snapshot keeps, put back: the counts (not the used cards) and the marks.
    void restoreCounts(const MatchSnapshot& s);
    void restoreMarks(const MatchSnapshot& s);

    // Helpers shared by the concerns.
    // The screen's catalogue, held by its CardsDatabase.
    std::vector<Cards>& cards() const { return *catalogue_; }
    bool soundOn() const { return state.soundOn; }
    bool matchDecided() const { return state.matchDecided(); }
    void tapSound();
    ObjectHandle& slotObject(int slot);  // card1..card5 for slots 0..4
    ObjectHandle& borderObject(int slot);
    ObjectHandle& arrowObject(int k);  // arrow1..arrow4 for 0..3
    ObjectHandle& turnMarker(rules::Player player);
    ObjectHandle& turnBar(rules::Player player);
    ObjectHandle& turnBackground(rules::Player player);
    bool& countdownRed(rules::Player player);  // the player's entry in marks.countdownRed
    ObjectHandle& pickupObject(rules::Player player);
    ObjectHandle& chipPicture(rules::Player player);
    ObjectHandle cellObject(int index) const;            // the board cell, named by its idNo
    ObjectHandle overlayCell(int index) const;           // "s" + idNo on the sequence overlay
    static int slotOfObjectName(std::string_view name);  // "card3" -> 2, -1 when not a slot
    static int cellIndexOfName(std::string_view name);   // "13" -> 11, -1 when not a cell
    std::optional<rules::Card> cardShownBy(std::string_view objectName) const;
    static std::string seqVariant(const std::string& image);
    // The plain chip picture of the player whose lines the sequence show walks.
    std::string shownLineChip();
    void moveWithChildren(ObjectHandle object, Vec3 position);
    void startChangeTimer() { state.changeTimer.run(); }
    void passIfHumanIsStuck();
    void closeCountdown(bool mayLose);
    void showHumanChip(int c, ObjectHandle x);
    // The owner's chip on the board and its object "coin_<cell>" at the cell, replacing one there.
    void putChip(int cell, rules::Player owner, bool inSequence);
    // A record as it is to stand: free without an owner, a Jack played by the owner, or the
    // owner's chip on a cell, its object made again.
    void putRecord(int index, std::optional<rules::Player> owner, bool inSequence);
    void refuseMove();
    void showSelectionAgain();
    void placeHumanDraw(int r, int count);
    ObjectHandle computerChip(rules::Player player, const std::string& name, float scale);
    // The expert's move for the computer to move, its dead cards exchanged first; none when it
    // has nothing to play.
    std::optional<rules::Move> expertMove(ComputerContext& context);
    void carryOutBoardCard(const rules::Move& move);
    void carryOutJack(const rules::Move& move);
    void stepSequenceCell(ObjectHandle overlay, int cell, ObjectHandle& madeCoin);
    void finishSequenceAnimation();
    void landFlyingCard();
    void showSwappedSlots();
    InterstitialScript* interstitial() const;
    // The end panel that a "SEE BOARD" control puts aside; none for other names.
    ObjectHandle* boardViewPanel(std::string_view control);
    void showHint(const rules::Move& move);
    void showAssistNote(const std::string& text);
    std::string assistRefusal(const std::string& onTurn) const;
    void showUndoLine();
    void callOffAnimations();
    // The result paid and counted once, inside the caller's change to the store; true when it
    // was settled now, so that the save may go.
    bool payResult(EndResult result);
};

}  // namespace jl
