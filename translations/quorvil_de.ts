<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Activity</name>
    <message>
        <source>Addition Tutor</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtraction Tutor</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Multiplication Tutor</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Division Tutor</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Flash Card Math</source>
        <translation>Blitzrechnen</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Stromkreise</translation>
    </message>
    <message>
        <source>Levers</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation>Mondlandung</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Pendel</translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation>Wasserrad</translation>
    </message>
</context>
<context>
    <name>AdditionTutor</name>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>the carried %1</source>
        <translation>%1 vom Übertrag</translation>
    </message>
    <message>
        <source>%1 plus the carried %2</source>
        <translation>%1 plus %2 vom Übertrag</translation>
    </message>
    <message>
        <source>%1: type the digit of %2.</source>
        <translation>%1: Tippe die Ziffer von %2.</translation>
    </message>
    <message>
        <source>Carry %1 %2: type C.</source>
        <translation>%1 als Übertrag %2: Tippe C.</translation>
    </message>
    <message>
        <source>Type the digit carried %1.</source>
        <translation>Tippe die Ziffer des Übertrags %1.</translation>
    </message>
    <message>
        <source>%1: type the carried %2.</source>
        <translation>%1: Tippe den Übertrag %2.</translation>
    </message>
</context>
<context>
    <name>AdditionWindow</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>How Many Numbers?</source>
        <translation>Wie viele Zahlen?</translation>
    </message>
    <message>
        <source>Enter up to 6 non-blank addends:</source>
        <translation>Tippe bis zu 6 Zahlen ein:</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>This file is too large to be a circuit board.</source>
        <translation>Diese Datei ist zu groß für eine Schaltplatte.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1: the board has only nine places.</source>
        <translation>%1: Die Platte hat nur neun Plätze.</translation>
    </message>
    <message>
        <source>The board is cut short: place %1 is missing.</source>
        <translation>Die Platte ist unvollständig: Platz %1 fehlt.</translation>
    </message>
    <message>
        <source>One lamp</source>
        <translation>Ein Lämpchen</translation>
    </message>
    <message>
        <source>Two lamps in series</source>
        <translation>Zwei Lämpchen hintereinander</translation>
    </message>
    <message>
        <source>Two lamps in parallel</source>
        <translation>Zwei Lämpchen nebeneinander</translation>
    </message>
    <message>
        <source>A switch for one of two lamps</source>
        <translation>Ein Schalter für eins von zwei Lämpchen</translation>
    </message>
    <message>
        <source>A short circuit</source>
        <translation>Ein Kurzschluss</translation>
    </message>
    <message>
        <source>This file is not a Quorvil circuit board: it does not begin with &quot;%1&quot;.</source>
        <translation>Diese Datei ist keine Quorvil-Schaltplatte: Sie beginnt nicht mit „%1“.</translation>
    </message>
    <message>
        <source>%1 should give place %2 and what stands there, as in &quot;%2 lamp&quot;; it reads &quot;%3&quot;.</source>
        <translation>%1 sollte Platz %2 nennen und was dort steht, etwa „%2 lamp“; dort steht „%3“.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an element of the board (battery, battery-reversed, lamp, switch, wire or empty).</source>
        <translation>%1: „%2“ ist kein Teil der Platte (battery, battery-reversed, lamp, switch, wire oder empty).</translation>
    </message>
    <message>
        <source>This file is not a Quorvil circuit board: it is empty.</source>
        <translation>Diese Datei ist keine Quorvil-Schaltplatte: Sie ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>The board has %n batteries; it takes at most %1.</source>
        <translation>
            <numerusform>Die Platte hat %n Batterie; es passen höchstens %1.</numerusform>
            <numerusform>Die Platte hat %n Batterien; es passen höchstens %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n lamps; it takes at most %1.</source>
        <translation>
            <numerusform>Die Platte hat %n Lämpchen; es passen höchstens %1.</numerusform>
            <numerusform>Die Platte hat %n Lämpchen; es passen höchstens %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n switches; it takes at most %1.</source>
        <translation>
            <numerusform>Die Platte hat %n Schalter; es passen höchstens %1.</numerusform>
            <numerusform>Die Platte hat %n Schalter; es passen höchstens %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChildBadge</name>
    <message>
        <source>Your work cannot be saved just now.</source>
        <translation>Deine Arbeit kann gerade nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Wechseln</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Namen...</translation>
    </message>
    <message>
        <source>My Stars</source>
        <translation>Meine Sterne</translation>
    </message>
</context>
<context>
    <name>ChildSession</name>
    <message>
        <source>The children&apos;s record could not be read (%1). It was put aside as %2, and a new, empty record was started.</source>
        <translation>Die Aufzeichnung der Kinder konnte nicht gelesen werden (%1). Sie wurde als %2 beiseitegelegt, und eine neue, leere Aufzeichnung wurde begonnen.</translation>
    </message>
    <message>
        <source>The children&apos;s record %1 could not be opened (%2). Everyone works as a guest for now.</source>
        <translation>Die Aufzeichnung der Kinder %1 konnte nicht geöffnet werden (%2). Alle arbeiten vorerst als Gast.</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Circuit board</source>
        <translation>Schaltbrett</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Battery, turned round</source>
        <translation>Batterie, umgedreht</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lämpchen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Simulate Circuit</source>
        <translation>Strom &amp;einschalten</translation>
    </message>
    <message>
        <source>&amp;Clear Circuit</source>
        <translation>Alles &amp;löschen</translation>
    </message>
    <message>
        <source>Click Lamp to Burn Out/Repair
Click Switch to Open/Close</source>
        <translation>Lämpchen anklicken: kaputt/heil
Schalter anklicken: auf/zu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Short Circuit!</source>
        <translation>Kurzschluss!</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Clear Circuit</source>
        <translation>Stromkreis löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire circuit?</source>
        <translation>Willst du wirklich den ganzen Stromkreis löschen?</translation>
    </message>
    <message>
        <source>Save &amp;board...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save this board in a file</source>
        <translation>Diese Platte in einer Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Open board...</source>
        <translation>Platte ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Build a board saved in a file</source>
        <translation>Eine gespeicherte Platte aus einer Datei bauen</translation>
    </message>
    <message>
        <source>&amp;Ready:</source>
        <translation>&amp;Muster:</translation>
    </message>
    <message>
        <source>A ready board...</source>
        <translation>Ein Muster...</translation>
    </message>
    <message>
        <source>Ready boards</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Start from a ready board (Alt+R)</source>
        <translation>Mit einem Muster anfangen (Alt+M)</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>While simulating: the current through the lamp under the mouse</source>
        <translation>Bei eingeschaltetem Strom: der Strom durch das Lämpchen unter der Maus</translation>
    </message>
    <message>
        <source>Lamp at place %1: %2</source>
        <translation>Lämpchen auf Platz %1: %2</translation>
    </message>
    <message>
        <source>Overloaded: the %1 at place %2</source>
        <translation>Überlastet: %1 auf Platz %2</translation>
    </message>
    <message>
        <source>Point at a lamp to read its current</source>
        <translation>Zeig auf ein Lämpchen: sein Strom</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Platte speichern</translation>
    </message>
    <message>
        <source>circuit board.txt</source>
        <translation>Schaltplatte.txt</translation>
    </message>
    <message>
        <source>Circuit boards (*.txt)</source>
        <translation>Schaltplatten (*.txt)</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Platte öffnen</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2
The board stays as it was.</source>
        <translation>%1 konnte nicht geöffnet werden:
%2
Die Platte bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>battery, turned round</source>
        <translation>Batterie, umgedreht</translation>
    </message>
    <message>
        <source>battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>lamp, burnt out</source>
        <translation>Lämpchen, kaputt</translation>
    </message>
    <message>
        <source>lamp, lit</source>
        <translation>Lämpchen, leuchtet</translation>
    </message>
    <message>
        <source>lamp</source>
        <translation>Lämpchen</translation>
    </message>
    <message>
        <source>switch, closed</source>
        <translation>Schalter, zu</translation>
    </message>
    <message>
        <source>switch, open</source>
        <translation>Schalter, auf</translation>
    </message>
    <message>
        <source>wire</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>%1, current flows</source>
        <translation>%1, Strom fließt</translation>
    </message>
    <message>
        <source>place %1 (on a post): %2</source>
        <translation>Platz %1 (an einem Pfosten): %2</translation>
    </message>
    <message>
        <source>place %1 (on the rail): %2</source>
        <translation>Platz %1 (auf der Schiene): %2</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor auf %1.</translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Die Platte ist leer.</translation>
    </message>
    <message>
        <source>Board: %1.</source>
        <translation>Platte: %1.</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <translation>Pfosten %1: %2</translation>
    </message>
    <message>
        <source>Voltages: %1.</source>
        <translation>Spannungen: %1.</translation>
    </message>
</context>
<context>
    <name>DivisionTutor</name>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>Choose the place of the answer&apos;s first digit: the Left and Right arrows, then Enter.</source>
        <translation>Wähle die Stelle der ersten Ziffer des Ergebnisses: mit den Pfeiltasten nach links und rechts, dann Enter.</translation>
    </message>
    <message>
        <source>Divide: type the next digit of the answer.</source>
        <translation>Teilen: Tippe die nächste Ziffer des Ergebnisses.</translation>
    </message>
    <message>
        <source>Multiply the answer&apos;s digit by %1: type the next digit of the product, units first.</source>
        <translation>Nimm die Ziffer des Ergebnisses mal %1: Tippe die nächste Ziffer, die Einer zuerst.</translation>
    </message>
    <message>
        <source>Multiply: the product carries. %1</source>
        <translation>Malnehmen: Es gibt einen Übertrag. %1</translation>
    </message>
    <message>
        <source>Subtract: type the next digit of the difference, units first.</source>
        <translation>Abziehen: Tippe die nächste Ziffer, die Einer zuerst.</translation>
    </message>
    <message>
        <source>Subtract: borrow: type B.</source>
        <translation>Abziehen: Du musst entbündeln: Tippe B.</translation>
    </message>
    <message>
        <source>Bring the next digit down: type D.</source>
        <translation>Hole die nächste Ziffer herunter: Tippe D.</translation>
    </message>
    <message>
        <source>The remainder. %1</source>
        <translation>Der Rest. %1</translation>
    </message>
</context>
<context>
    <name>DivisionWindow</name>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Remainders?</source>
        <translation>Mit Rest?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation> Lösungshilfe </translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation> Hilfe zum Programm </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Stopp </translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation> Übertrag in die nächste Spalte </translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation> Aus der nächsten Spalte entbündeln </translation>
    </message>
    <message>
        <source> Bring Digit Down </source>
        <translation> Ziffer herunterholen </translation>
    </message>
    <message>
        <source> Enter Remainder </source>
        <translation> Rest eintragen </translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>Addition</source>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minusaufgaben</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteiltaufgaben</translation>
    </message>
    <message>
        <source>That&apos;s Excellent!!</source>
        <translation>Ausgezeichnet!!</translation>
    </message>
    <message>
        <source>You should move on to: %1, Level %2</source>
        <translation>Mach weiter mit: %1, Stufe %2</translation>
    </message>
    <message>
        <source>That&apos;s Good.</source>
        <translation>Das ist gut.</translation>
    </message>
    <message>
        <source>Keep trying until you score an excellent.</source>
        <translation>Übe weiter, bis du „Ausgezeichnet“ schaffst.</translation>
    </message>
    <message>
        <source>That&apos;s Fair.</source>
        <translation>Das ist ganz ordentlich.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Next time, try: %1, Level %2</source>
        <translation>Versuch es nächstes Mal mit: %1, Stufe %2</translation>
    </message>
</context>
<context>
    <name>EvaluationWindow</name>
    <message>
        <source>Your Evaluation</source>
        <translation>Deine Bewertung</translation>
    </message>
    <message>
        <source>Your final score was:</source>
        <translation>Deine Punktzahl ist:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Practise:</source>
        <translation>Üben:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>FlashDrill</name>
    <message>
        <source>Problem %1:</source>
        <translation>Aufgabe %1:</translation>
    </message>
</context>
<context>
    <name>FlashWindow</name>
    <message>
        <source>Flash card</source>
        <translation>Rechenkarte</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Problem Type</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>(1-Easy, 6-Hard)</source>
        <translation>(1 leicht, 6 schwer)</translation>
    </message>
    <message>
        <source>Timer On?</source>
        <translation>Mit Zeit?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&amp;Solve Problems</source>
        <translation>&amp;Los geht’s</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Choose the problems and the level, then Solve Problems.</source>
        <translation>Wähle die Aufgaben und die Schwierigkeit, dann „Los geht’s“.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 %2 Points for this problem: %3. Score %4 percent.</source>
        <translation>%1 %2 Punkte für diese Aufgabe: %3. Punktestand %4 Prozent.</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Progress &amp;report...</source>
        <translation>Lern&amp;bericht...</translation>
    </message>
    <message>
        <source>Grown-up PIN</source>
        <translation>PIN für Erwachsene</translation>
    </message>
    <message>
        <source>A PIN of 4 to 12 digits or letters, for grown-ups only:</source>
        <translation>Eine PIN aus 4 bis 12 Ziffern oder Buchstaben, nur für Erwachsene:</translation>
    </message>
    <message>
        <source>A PIN has 4 to 12 digits or letters.</source>
        <translation>Eine PIN hat 4 bis 12 Ziffern oder Buchstaben.</translation>
    </message>
    <message>
        <source>The same PIN once more:</source>
        <translation>Noch einmal dieselbe PIN:</translation>
    </message>
    <message>
        <source>The two PINs were not the same. Nothing changed.</source>
        <translation>Die beiden PINs waren nicht gleich. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Für Erwachsene</translation>
    </message>
    <message>
        <source>Grown-up PIN:</source>
        <translation>PIN für Erwachsene:</translation>
    </message>
    <message>
        <source>That PIN is not right.</source>
        <translation>Diese PIN stimmt nicht.</translation>
    </message>
    <message>
        <source>&amp;Nickname (no full names):</source>
        <translation>&amp;Spitzname (keine vollen Namen):</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Add a name</source>
        <translation>Namen hinzufügen</translation>
    </message>
    <message>
        <source>Names cannot be added: the children&apos;s record cannot be written in this folder.</source>
        <translation>Es können keine Namen hinzugefügt werden: Die Aufzeichnung der Kinder kann in diesem Ordner nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>&amp;Add a name...</source>
        <translation>Namen &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Name and picture...</source>
        <translation>&amp;Name und Bild...</translation>
    </message>
    <message>
        <source>C&amp;lear the record...</source>
        <translation>Aufzeichnung &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>Set a &amp;PIN...</source>
        <translation>&amp;PIN festlegen...</translation>
    </message>
    <message>
        <source>No PIN</source>
        <translation>Keine PIN</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1  (1 item)</source>
        <translation>%1  (1 Eintrag)</translation>
    </message>
    <message>
        <source>%1  (%2 items)</source>
        <translation>%1  (%2 Einträge)</translation>
    </message>
    <message>
        <source>Change the &amp;PIN...</source>
        <translation>&amp;PIN ändern...</translation>
    </message>
    <message>
        <source>The record is kept in %1 on this computer only. The PIN keeps children from changing these by accident; it does not protect the record from someone who controls the computer.</source>
        <translation>Die Aufzeichnung bleibt in %1, nur auf diesem Computer. Die PIN verhindert, dass Kinder hier aus Versehen etwas ändern; vor jemandem, der den Computer beherrscht, schützt sie die Aufzeichnung nicht.</translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation>Name und Bild</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1, with their choices and their whole record? This cannot be undone.</source>
        <translation>%1 entfernen, mit allen Einstellungen und der ganzen Aufzeichnung? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Clear the record</source>
        <translation>Aufzeichnung löschen</translation>
    </message>
    <message>
        <source>Clear everything %1 has worked? Their name and choices stay. This cannot be undone.</source>
        <translation>Alles löschen, was %1 gearbeitet hat? Name und Einstellungen bleiben. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Die PIN konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvil Help</source>
        <translation>Quorvil-Hilfe</translation>
    </message>
</context>
<context>
    <name>LanderModel</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Value (m)</source>
        <translation>Wert (m)</translation>
    </message>
    <message>
        <source>Value (ft)</source>
        <translation>Wert (ft)</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Tempo (m/s)</translation>
    </message>
    <message>
        <source>Speed (ft/s)</source>
        <translation>Tempo (ft/s)</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Drüber</translation>
    </message>
</context>
<context>
    <name>LanderWindow</name>
    <message>
        <source>Moon lander: press I for altitude, speed and fuel</source>
        <translation>Mondfähre: Drücke I für Höhe, Tempo und Treibstoff</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Auto-Pilot</source>
        <translation>Autopilot</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>US-Maße</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Auto-Pilot Level</source>
        <translation>Stufe: Autopilot</translation>
    </message>
    <message>
        <source>Beginner Level</source>
        <translation>Stufe: Anfänger</translation>
    </message>
    <message>
        <source>Novice Level</source>
        <translation>Stufe: Neuling</translation>
    </message>
    <message>
        <source>Junior Level</source>
        <translation>Stufe: Fortgeschritten</translation>
    </message>
    <message>
        <source>Senior Level</source>
        <translation>Stufe: Profi</translation>
    </message>
    <message>
        <source>Advanced Level</source>
        <translation>Stufe: Meister</translation>
    </message>
    <message>
        <source>Crash!!</source>
        <translation>Bruchlandung!!</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Trajectory to Pad</source>
        <translation>Flugbahn zum Landeplatz</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Treibstoff:</translation>
    </message>
    <message>
        <source>Thrusters:</source>
        <translation>Düsen:</translation>
    </message>
    <message>
        <source>Left thruster: pushes to the right</source>
        <translation>Linke Düse: schiebt nach rechts</translation>
    </message>
    <message>
        <source>Up thruster: slows the fall</source>
        <translation>Untere Düse: bremst den Fall</translation>
    </message>
    <message>
        <source>Right thruster: pushes to the left</source>
        <translation>Rechte Düse: schiebt nach links</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Left thruster</source>
        <translation>Linke Düse</translation>
    </message>
    <message>
        <source>Up thruster</source>
        <translation>Untere Düse</translation>
    </message>
    <message>
        <source>Right thruster</source>
        <translation>Rechte Düse</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>&amp;Daten sichern</translation>
    </message>
    <message>
        <source>Save the flight&apos;s altitude, speeds, fuel and thrust for a spreadsheet</source>
        <translation>Höhe, Geschwindigkeiten, Treibstoff und Schub des Flugs für eine Tabelle speichern</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Save the flight&apos;s picture</source>
        <translation>Das Bild des Flugs speichern</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Tabellendaten mit Kommas (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>altitude (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>descent speed (m/s)</source>
        <translation>Tempo nach unten (m/s)</translation>
    </message>
    <message>
        <source>lateral speed (m/s)</source>
        <translation>Tempo zur Seite (m/s)</translation>
    </message>
    <message>
        <source>fuel (units)</source>
        <translation>Treibstoff (Einheiten)</translation>
    </message>
    <message>
        <source>up thrust (1 fired)</source>
        <translation>untere Düse (1 gezündet)</translation>
    </message>
    <message>
        <source>side thrust (1 fired)</source>
        <translation>Düse zur Seite (1 gezündet)</translation>
    </message>
    <message>
        <source>Time %1. Altitude %2 metres. Descent speed %3, sideways speed %4 metres a second. Position %5. Fuel %6 percent.</source>
        <translation>Zeit %1. Höhe %2 Meter. Tempo nach unten %3, Tempo zur Seite %4 Meter pro Sekunde. Position %5. Treibstoff %6 Prozent.</translation>
    </message>
    <message>
        <source>Time %1. Altitude %2 feet. Descent speed %3, sideways speed %4 feet a second. Position %5. Fuel %6 percent.</source>
        <translation>Zeit %1. Höhe %2 Fuß. Tempo nach unten %3, Tempo zur Seite %4 Fuß pro Sekunde. Position %5. Treibstoff %6 Prozent.</translation>
    </message>
    <message>
        <source>Crashed! %1</source>
        <translation>Bruchlandung! %1</translation>
    </message>
    <message>
        <source>Landed safely. %1</source>
        <translation>Sicher gelandet. %1</translation>
    </message>
</context>
<context>
    <name>LeverLessons</name>
    <message>
        <source>Effort</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>Kraftarm</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>Lastarm</translation>
    </message>
    <message>
        <source>Levers are simple devices that help
you do work. By applying an effort,
the lever rotates about a fulcrum to
move a load. If the effort applied  
is less than the load moved, you    
have a &quot;mechanical advantage.&quot; The  
farther from the fulcrum a force is 
applied, the greater the advantage. </source>
        <translation>Hebel sind einfache Werkzeuge, die
dir die Arbeit leichter machen. Mit
einer Kraft dreht sich der Hebel um
den Drehpunkt und hebt eine Last.
Ist die Kraft kleiner als die Last,
dann hast du einen „Kraftvorteil“.
Je weiter die Kraft vom Drehpunkt
weg ist, desto größer der Vorteil.</translation>
    </message>
    <message>
        <source>If we call the distance from the  
effort to the fulcrum D Effort and
the distance from the load to the 
fulcrum D Load, we find a lever is
balanced when:</source>
        <translation>Den Abstand von der Kraft bis zum
Drehpunkt nennen wir Kraftarm, den
Abstand von der Last bis zum
Drehpunkt Lastarm. Der Hebel ist im
Gleichgewicht, wenn gilt:</translation>
    </message>
    <message>
        <source>If this is equal to 1, there is no  
advantage (Effort=Load), if greater 
than 1, an advantage (Effort&lt;Load), 
and if less than 1, we call it a    
disadvantage (Effort&gt;Load).</source>
        <translation>Ist das Ergebnis 1, gibt es keinen
Vorteil (Kraft=Last). Ist es größer
als 1, hast du einen Vorteil
(Kraft&lt;Last). Ist es kleiner als 1,
ist es ein Nachteil (Kraft&gt;Last).</translation>
    </message>
    <message>
        <source>There are three classes of levers
(first, second, third), depending on
location of the effort, fulcrum, and
load. Study the terms above and then
continue to see each lever class. In
each example and throughout this
program, the lever is 10 units long.</source>
        <translation>Es gibt drei Arten von Hebeln (1.,
2. und 3. Art). Das hängt davon ab,
wo Kraft, Drehpunkt und Last sind.
Lerne die Wörter oben und schau dir
dann jede Hebelart an. In jedem
Beispiel und im ganzen Programm ist
der Hebel 10 Einheiten lang.</translation>
    </message>
    <message>
        <source>1st Class Lever: </source>
        <translation>Hebel 1. Art: </translation>
    </message>
    <message>
        <source>fulcrum between the</source>
        <translation>Drehpunkt zwischen</translation>
    </message>
    <message>
        <source>effort and the load. When load and
effort are the same distance from 
the fulcrum, there is no mechanical
advantage. Applying the effort     
farther from the fulcrum, or the   
load nearer, creates an advantage. 
Pliers, scissors, shears, and      
crowbars are all first class levers.</source>
        <translation>Kraft und Last. Sind Kraft und Last
gleich weit vom Drehpunkt weg, gibt
es keinen Kraftvorteil. Wirkt die
Kraft weiter weg vom Drehpunkt oder
ist die Last näher dran, entsteht
ein Vorteil. Zangen, Scheren, Wippen
und Brecheisen sind alles Hebel
1. Art.</translation>
    </message>
    <message>
        <source>2nd Class Lever: </source>
        <translation>Hebel 2. Art: </translation>
    </message>
    <message>
        <source>load between the</source>
        <translation>Last zwischen</translation>
    </message>
    <message>
        <source>effort and fulcrum.  Although load, 
fulcrum, and effort are equal       
distances apart here, the effort is 
twice as far from the fulcrum as the
load, giving it a mechanical      
advantage equal to 2. Screwdrivers,
nutcrackers, and wheel barrows are
all second-class levers.</source>
        <translation>Kraft und Drehpunkt. Hier liegen
Last, Drehpunkt und Kraft gleich
weit auseinander, aber die Kraft ist
doppelt so weit vom Drehpunkt weg
wie die Last. Das gibt einen
Kraftvorteil von 2. Nussknacker,
Schubkarren und Flaschenöffner sind
alles Hebel 2. Art.</translation>
    </message>
    <message>
        <source>3rd Class Lever: </source>
        <translation>Hebel 3. Art: </translation>
    </message>
    <message>
        <source>effort between the</source>
        <translation>Kraft zwischen</translation>
    </message>
    <message>
        <source>load and fulcrum. Again load, effort
and fulcrum are separated equally, 
but this time the effort is half as
far from the fulcrum as the load,  
giving it a disadvantage. This is  
useful when you need a delicate    
grip. Your lower arm, tweezers, and
tongs are all third class levers.</source>
        <translation>Last und Drehpunkt. Wieder liegen
Last, Kraft und Drehpunkt gleich
weit auseinander, aber diesmal ist
die Kraft nur halb so weit vom
Drehpunkt weg wie die Last: ein
Nachteil, aber gut zum vorsichtigen
Greifen. Dein Unterarm, Pinzetten
und Grillzangen sind Hebel 3. Art.</translation>
    </message>
    <message>
        <source>Fulcrum</source>
        <translation>Drehpunkt</translation>
    </message>
    <message>
        <source> Effort x D Effort = Load x D Load</source>
        <translation> Kraft x Kraftarm = Last x Lastarm</translation>
    </message>
    <message>
        <source>Mechanical advantage is defined as:</source>
        <translation>Den Kraftvorteil rechnest du so:</translation>
    </message>
    <message>
        <source>         D Effort / D Load</source>
        <translation>         Kraftarm : Lastarm</translation>
    </message>
</context>
<context>
    <name>LeverWindow</name>
    <message>
        <source>Lever</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source> Next Screen </source>
        <translation> Nächste Seite </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Hilfe </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Stopp </translation>
    </message>
    <message>
        <source>Levers Topics</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Learn About Levers</source>
        <translation>Hebel kennenlernen</translation>
    </message>
    <message>
        <source>Work With Levers</source>
        <translation>Mit Hebeln arbeiten</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>Kraftarm</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>Lastarm</translation>
    </message>
    <message>
        <source>Change Load</source>
        <translation>Last ändern</translation>
    </message>
    <message>
        <source>Move Effort</source>
        <translation>Kraft setzen</translation>
    </message>
    <message>
        <source>Move Load</source>
        <translation>Last setzen</translation>
    </message>
    <message>
        <source>Move Fulcrum</source>
        <translation>Drehpunkt setzen</translation>
    </message>
    <message>
        <source>Apply Effort</source>
        <translation>Kraft einsetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Werte ändern</translation>
    </message>
    <message>
        <source>1st Class Lever</source>
        <translation>Hebel 1. Art</translation>
    </message>
    <message>
        <source>2nd Class Lever</source>
        <translation>Hebel 2. Art</translation>
    </message>
    <message>
        <source>3rd Class Lever</source>
        <translation>Hebel 3. Art</translation>
    </message>
    <message>
        <source>Moments about the fulcrum</source>
        <translation>Drehmomente um den Drehpunkt</translation>
    </message>
    <message>
        <source>What tips the lever: each force times its distance from the fulcrum</source>
        <translation>Was den Hebel kippt: jede Kraft mal ihr Abstand zum Drehpunkt</translation>
    </message>
    <message>
        <source>Moments: effort %1  |  load %2</source>
        <translation>Drehmomente: Kraft %1  |  Last %2</translation>
    </message>
    <message>
        <source>left of it</source>
        <translation>links davon</translation>
    </message>
    <message>
        <source>right of it</source>
        <translation>rechts davon</translation>
    </message>
    <message>
        <source>The lever is level.</source>
        <translation>Der Hebel ist waagerecht.</translation>
    </message>
    <message>
        <source>The lever tips down on the right.</source>
        <translation>Der Hebel kippt rechts nach unten.</translation>
    </message>
    <message>
        <source>The lever tips down on the left.</source>
        <translation>Der Hebel kippt links nach unten.</translation>
    </message>
    <message>
        <source>%1. Fulcrum at %L2; effort %L3 %4, %5; load %L6 %7, weight %L8. %9</source>
        <translation>%1. Drehpunkt bei %L2; Kraft %L3 %4, %5; Last %L6 %7, Gewicht %L8. %9</translation>
    </message>
    <message>
        <source>no effort</source>
        <translation>keine Kraft</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>Kraft %1</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>Quorvil, Version %1</source>
        <translation>Quorvil, Version %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Your choices could not be saved to %1.

%2</source>
        <translation>Deine Einstellungen konnten nicht in %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Colours as Designed</source>
        <translation>Farben wie vorgesehen</translation>
    </message>
    <message>
        <source>Colours for Colour-Blind Eyes</source>
        <translation>Farben bei Farbenblindheit</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <translation>Weniger Bewegung</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, for colours, larger text and reduced motion.</source>
        <translation>Rechtsklick oder Menütaste: Farben, größere Schrift und weniger Bewegung.</translation>
    </message>
    <message>
        <source>Your choice could not be saved to %1.</source>
        <translation>Deine Wahl konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>Language, colours, larger text and reduced motion</source>
        <translation>Sprache, Farben, größere Schrift und weniger Bewegung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>forgets to add the carry</source>
        <translation>vergisst, den Übertrag dazuzuzählen</translation>
    </message>
    <message>
        <source>Remember the</source>
        <translation>Denk an den</translation>
    </message>
    <message>
        <source>carry on top:</source>
        <translation>Übertrag oben:</translation>
    </message>
    <message>
        <source>add it in too!</source>
        <translation>zähl ihn dazu!</translation>
    </message>
    <message>
        <source>writes the whole column sum (such as 12) in one column instead of carrying</source>
        <translation>schreibt die ganze Spaltensumme (etwa 12) in eine Spalte, statt zu übertragen</translation>
    </message>
    <message>
        <source>Only one digit</source>
        <translation>Nur eine Ziffer</translation>
    </message>
    <message>
        <source>goes here. The</source>
        <translation>kommt hierhin.</translation>
    </message>
    <message>
        <source>ten is carried!</source>
        <translation>Zehner: Übertrag!</translation>
    </message>
    <message>
        <source>adds the carry to the wrong column</source>
        <translation>zählt den Übertrag in der falschen Spalte dazu</translation>
    </message>
    <message>
        <source>The carry goes</source>
        <translation>Der Übertrag</translation>
    </message>
    <message>
        <source>to the very next</source>
        <translation>kommt in die</translation>
    </message>
    <message>
        <source>column.</source>
        <translation>nächste Spalte.</translation>
    </message>
    <message>
        <source>subtracts the smaller digit from the larger instead of borrowing</source>
        <translation>zieht die kleinere Ziffer von der größeren ab, statt zu entbündeln</translation>
    </message>
    <message>
        <source>Top digit too</source>
        <translation>Oben zu klein?</translation>
    </message>
    <message>
        <source>small? Borrow</source>
        <translation>Erst entbündeln,</translation>
    </message>
    <message>
        <source>first, then go!</source>
        <translation>dann rechnen!</translation>
    </message>
    <message>
        <source>borrows without taking one from the next column</source>
        <translation>entbündelt, ohne in der nächsten Spalte eins wegzunehmen</translation>
    </message>
    <message>
        <source>You borrowed one,</source>
        <translation>Entbündelt? Dann</translation>
    </message>
    <message>
        <source>so the next digit</source>
        <translation>wird die nächste</translation>
    </message>
    <message>
        <source>gets one smaller.</source>
        <translation>Ziffer 1 kleiner.</translation>
    </message>
    <message>
        <source>borrows across a zero but leaves the zero as it was</source>
        <translation>entbündelt über eine Null, lässt die Null aber stehen</translation>
    </message>
    <message>
        <source>A 0 has nothing</source>
        <translation>Eine 0 hat nichts</translation>
    </message>
    <message>
        <source>to lend. It</source>
        <translation>abzugeben. Sie</translation>
    </message>
    <message>
        <source>borrows too: 9!</source>
        <translation>entbündelt: 9!</translation>
    </message>
    <message>
        <source>does not borrow across a zero: nothing is taken from the digits to its left</source>
        <translation>entbündelt nicht über eine Null: von den Ziffern links wird nichts genommen</translation>
    </message>
    <message>
        <source>The 0 borrows</source>
        <translation>Die 0 entbündelt</translation>
    </message>
    <message>
        <source>from its left</source>
        <translation>zuerst beim</translation>
    </message>
    <message>
        <source>neighbour first.</source>
        <translation>linken Nachbarn.</translation>
    </message>
    <message>
        <source>writes 0 - N = N instead of borrowing</source>
        <translation>schreibt 0 - N = N, statt zu entbündeln</translation>
    </message>
    <message>
        <source>Nothing on top?</source>
        <translation>Oben nichts?</translation>
    </message>
    <message>
        <source>Borrow 10 first,</source>
        <translation>Erst entbündeln,</translation>
    </message>
    <message>
        <source>then take away.</source>
        <translation>dann abziehen.</translation>
    </message>
    <message>
        <source>writes 0 - N = 0 instead of borrowing</source>
        <translation>schreibt 0 - N = 0, statt zu entbündeln</translation>
    </message>
    <message>
        <source>0 is too small:</source>
        <translation>0 ist zu klein:</translation>
    </message>
    <message>
        <source>borrow 10 first,</source>
        <translation>erst entbündeln,</translation>
    </message>
    <message>
        <source>borrows in columns that need no borrow</source>
        <translation>entbündelt in Spalten, die kein Entbündeln brauchen</translation>
    </message>
    <message>
        <source>Nothing was</source>
        <translation>Hier wurde nicht</translation>
    </message>
    <message>
        <source>borrowed here:</source>
        <translation>entbündelt:</translation>
    </message>
    <message>
        <source>the top stays.</source>
        <translation>oben bleibt so.</translation>
    </message>
    <message>
        <source>does not add the carry to the next product</source>
        <translation>zählt den Übertrag nicht zum nächsten Produkt dazu</translation>
    </message>
    <message>
        <source>Now add the</source>
        <translation>Jetzt zähl den</translation>
    </message>
    <message>
        <source>carry you wrote</source>
        <translation>Übertrag zum</translation>
    </message>
    <message>
        <source>to the product.</source>
        <translation>Produkt dazu.</translation>
    </message>
    <message>
        <source>adds the carry before multiplying</source>
        <translation>zählt den Übertrag vor dem Malnehmen dazu</translation>
    </message>
    <message>
        <source>Multiply first,</source>
        <translation>Erst malnehmen,</translation>
    </message>
    <message>
        <source>then add the</source>
        <translation>dann den Übertrag</translation>
    </message>
    <message>
        <source>carry after.</source>
        <translation>dazuzählen.</translation>
    </message>
    <message>
        <source>adds the subproducts without moving each row one place left (the placeholder 0 left out)</source>
        <translation>addiert die Teilprodukte, ohne jede Zeile eine Stelle nach links zu rücken (die Platzhalter-Null fehlt)</translation>
    </message>
    <message>
        <source>Add straight down</source>
        <translation>Zähl die Spalten</translation>
    </message>
    <message>
        <source>the columns, just</source>
        <translation>gerade nach unten</translation>
    </message>
    <message>
        <source>as they stand.</source>
        <translation>zusammen.</translation>
    </message>
    <message>
        <source>adds the carries of one row in the next row</source>
        <translation>nimmt die Überträge einer Zeile in die nächste Zeile mit</translation>
    </message>
    <message>
        <source>New row, new</source>
        <translation>Neue Zeile, neue</translation>
    </message>
    <message>
        <source>carries: start</source>
        <translation>Überträge: fang</translation>
    </message>
    <message>
        <source>again from 0.</source>
        <translation>wieder bei 0 an.</translation>
    </message>
    <message>
        <source>leaves the 0 out of the quotient when the brought-down number is smaller than the divisor</source>
        <translation>lässt die 0 im Ergebnis weg, wenn die heruntergeholte Zahl kleiner als der Divisor ist</translation>
    </message>
    <message>
        <source>Too small to</source>
        <translation>Zu klein zum</translation>
    </message>
    <message>
        <source>divide? Then this</source>
        <translation>Teilen? Dann ist</translation>
    </message>
    <message>
        <source>digit is a 0.</source>
        <translation>diese Ziffer 0.</translation>
    </message>
    <message>
        <source>accepts a remainder that is not smaller than the divisor</source>
        <translation>lässt einen Rest stehen, der nicht kleiner als der Divisor ist</translation>
    </message>
    <message>
        <source>Can the divisor</source>
        <translation>Passt der Divisor</translation>
    </message>
    <message>
        <source>go in once more?</source>
        <translation>noch einmal rein?</translation>
    </message>
    <message>
        <source>Try one bigger!</source>
        <translation>Nimm eins mehr!</translation>
    </message>
    <message>
        <source>skips bringing the next digit down</source>
        <translation>vergisst, die nächste Ziffer herunterzuholen</translation>
    </message>
    <message>
        <source>Now bring the</source>
        <translation>Hol jetzt die</translation>
    </message>
    <message>
        <source>next digit down:</source>
        <translation>Ziffer herunter:</translation>
    </message>
    <message>
        <source>press D.</source>
        <translation>drück D.</translation>
    </message>
</context>
<context>
    <name>MultiplicationTutor</name>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>Row %1, %2: type the digit of %3 times %4 plus the carried %5.</source>
        <translation>Zeile %1, %2: Tippe die Ziffer von %3 mal %4 plus %5 vom Übertrag.</translation>
    </message>
    <message>
        <source>Row %1, %2: type the digit of %3 times %4.</source>
        <translation>Zeile %1, %2: Tippe die Ziffer von %3 mal %4.</translation>
    </message>
    <message>
        <source>Row %1: carry %2 %3: type C.</source>
        <translation>Zeile %1: %2 als Übertrag %3: Tippe C.</translation>
    </message>
    <message>
        <source>Row %1: type the digit carried %2.</source>
        <translation>Zeile %1: Tippe die Ziffer des Übertrags %2.</translation>
    </message>
    <message>
        <source>Row %1: type the last carry as the row&apos;s first digit.</source>
        <translation>Zeile %1: Tippe den letzten Übertrag als erste Ziffer der Zeile.</translation>
    </message>
    <message>
        <source>Adding the rows, %1: a carry comes in: type C.</source>
        <translation>Zeilen zusammenzählen, %1: Ein Übertrag kommt dazu: Tippe C.</translation>
    </message>
    <message>
        <source>Adding the rows: type the digit of the %1.</source>
        <translation>Zeilen zusammenzählen: Tippe die Ziffer der %1.</translation>
    </message>
</context>
<context>
    <name>MultiplicationWindow</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>1. Faktor</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>2. Faktor</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>These choices are for everyone on this computer.</source>
        <translation>Diese Einstellungen gelten für alle an diesem Computer.</translation>
    </message>
    <message>
        <source>These are %1&apos;s own choices.</source>
        <translation>Das sind die eigenen Einstellungen von %1.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>PendulumModel</name>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>PendulumParameters</name>
    <message>
        <source>Angle (deg)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation>Masse (g)</translation>
    </message>
    <message>
        <source>Mass (oz)</source>
        <translation>Masse (oz)</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Länge (cm)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Länge (Zoll)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
</context>
<context>
    <name>PendulumWindow</name>
    <message>
        <source>Pendulum</source>
        <translation>Pendel</translation>
    </message>
    <message>
        <source>Angle against time</source>
        <translation>Winkel im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Speed against angle</source>
        <translation>Tempo gegen Winkel</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>US-Maße</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>WINKEL</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Measured swing</source>
        <translation>Gemessene Schwingung</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>&amp;Daten sichern</translation>
    </message>
    <message>
        <source>Save the run&apos;s time, angle and speed for a spreadsheet</source>
        <translation>Zeit, Winkel und Geschwindigkeit für eine Tabelle speichern</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Save the pendulum and its graphs as a picture</source>
        <translation>Das Pendel und seine Kurven als Bild speichern</translation>
    </message>
    <message>
        <source>Swinging</source>
        <translation>Schwingt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Ready to start</source>
        <translation>Bereit zum Start</translation>
    </message>
    <message>
        <source>Period: %1      Small swings, 2π√(L/g): %2      Largest angle: %3</source>
        <translation>Dauer: %1      Kleine Schwingung, 2π√(L/g): %2      Größter Winkel: %3</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>angle (degrees)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>angular speed (degrees/s)</source>
        <translation>Drehgeschwindigkeit (Grad/s)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Tabellendaten mit Kommas (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 Grad</numerusform>
            <numerusform>%1 Grad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n seconds, angle %2.</source>
        <translation>
            <numerusform>%1: %n Sekunde, Winkel %2.</numerusform>
            <numerusform>%1: %n Sekunden, Winkel %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickerWindow</name>
    <message>
        <source>Quorvil, Version %1</source>
        <translation>Quorvil, Version %1</translation>
    </message>
    <message>
        <source>Who is working?</source>
        <translation>Wer arbeitet?</translation>
    </message>
    <message>
        <source>&amp;Add a name</source>
        <translation>Namen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Guest</source>
        <translation>&amp;Gast</translation>
    </message>
    <message>
        <source>G&amp;rown-ups</source>
        <translation>&amp;Erwachsene</translation>
    </message>
</context>
<context>
    <name>ProgressPicture</name>
    <message>
        <source>Full!</source>
        <translation>Voll!</translation>
    </message>
    <message>
        <source>My Stars</source>
        <translation>Meine Sterne</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>Super, %1!</translation>
    </message>
    <message>
        <source>Hello, %1!</source>
        <translation>Hallo, %1!</translation>
    </message>
    <message>
        <source>Done this week: %1</source>
        <translation>Diese Woche geschafft: %1</translation>
    </message>
    <message>
        <source>A new week! Everything you finish puts a marble in a jar.</source>
        <translation>Neue Woche! Alles, was du fertig machst, bringt eine Murmel ins Glas.</translation>
    </message>
    <message>
        <source>Look at all your stars!</source>
        <translation>Schau mal, so viele Sterne!</translation>
    </message>
    <message>
        <source>Every marble is something you finished. Keep going!</source>
        <translation>Jede Murmel ist etwas, das du fertig gemacht hast. Weiter so!</translation>
    </message>
    <message>
        <source>Your jars</source>
        <translation>Deine Gläser</translation>
    </message>
    <message>
        <source>A marble for every thing you finish</source>
        <translation>Eine Murmel für alles, was du fertig machst</translation>
    </message>
    <message>
        <source>A star for every %1 right at the first try</source>
        <translation>Ein Stern für je %1 beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1: marbles %2, stars %3.</source>
        <translation>%1: Murmeln %2, Sterne %3.</translation>
    </message>
    <message>
        <source>The jar is full.</source>
        <translation>Das Glas ist voll.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is a link to a file that is not there.</source>
        <translation>%1 verweist auf eine Datei, die es nicht gibt.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Progress report: %1 (%2)</source>
        <translation>Lernbericht: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 Bericht.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>Klassenbericht.pdf</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Lernbericht</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Von - bis</translation>
    </message>
    <message>
        <source>&amp;Who:</source>
        <translation>&amp;Wer:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Right at first try</source>
        <translation>Gleich richtig</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Highest level or digits</source>
        <translation>Höchste Stufe oder Stellen</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>Im Zeitraum</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>The class, week by week: items (bars) and right at the first try (line)</source>
        <translation>Die Klasse, Woche für Woche: Aufgaben (Balken) und gleich richtig (Linie)</translation>
    </message>
    <message>
        <source>%1, week by week: items (bars) and right at the first try (line)</source>
        <translation>%1, Woche für Woche: Aufgaben (Balken) und gleich richtig (Linie)</translation>
    </message>
    <message>
        <source>%1 (missed %2 of %3)</source>
        <translation>%1 (%2 von %3 falsch)</translation>
    </message>
    <message>
        <source>Flash cards missed most: %1</source>
        <translation>Am häufigsten falsche Rechenkarten: %1</translation>
    </message>
    <message>
        <source>%1 items.csv</source>
        <translation>%1 Aufgaben.csv</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>klasse.csv</translation>
    </message>
    <message>
        <source>The figures shown, as a table for a spreadsheet</source>
        <translation>Die gezeigten Zahlen als Tabelle für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>The report as pages to print or to keep</source>
        <translation>Der Bericht als Seiten zum Drucken oder Aufbewahren</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Woche für Woche</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Alle Übungen</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Übung:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>The report on paper, through the printer you choose</source>
        <translation>Der Bericht auf Papier, mit dem Drucker Ihrer Wahl</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The pages could not be started.</source>
        <translation>Die Seiten konnten nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>Der Bericht konnte nicht gedruckt werden: %1</translation>
    </message>
</context>
<context>
    <name>SimStrip</name>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Pause the run, or let it go on</source>
        <translation>Den Lauf anhalten oder weiterlaufen lassen</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Sch&amp;ritt</translation>
    </message>
    <message>
        <source>One step of time while paused, the same at either speed</source>
        <translation>Ein Zeitschritt während der Pause, bei beiden Tempos gleich</translation>
    </message>
    <message>
        <source>Norma&amp;l</source>
        <translation>Norma&amp;l</translation>
    </message>
    <message>
        <source>Normal speed, or slow: a quarter of it</source>
        <translation>Normales Tempo oder langsam: ein Viertel davon</translation>
    </message>
    <message>
        <source>Pl&amp;ay</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>Lang&amp;sam</translation>
    </message>
</context>
<context>
    <name>SimulationSection</name>
    <message>
        <source>First class lever</source>
        <translation>Hebel 1. Art</translation>
    </message>
    <message>
        <source>Second class lever</source>
        <translation>Hebel 2. Art</translation>
    </message>
    <message>
        <source>Third class lever</source>
        <translation>Hebel 3. Art</translation>
    </message>
    <message>
        <source>Mass %1 g, length %2 cm, friction %3, start angle %4°</source>
        <translation>Masse %1 g, Länge %2 cm, Reibung %3, Startwinkel %4°</translation>
    </message>
    <message>
        <source>%1 cans, stick %2 cm, emptying %3 s, filling %4 s, friction %5</source>
        <translation>%1 Dosen, Stab %2 cm, Leerzeit %3 s, Füllzeit %4 s, Reibung %5</translation>
    </message>
    <message>
        <source>%1: fulcrum at %2, effort at %3, load of %4 at %5</source>
        <translation>%1: Drehpunkt bei %2, Kraft bei %3, Last %4 bei %5</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>What was tried in the simulations</source>
        <translation>Was in den Versuchen ausprobiert wurde</translation>
    </message>
    <message>
        <source>Level %1: landed %2, crashed %3, stopped %4</source>
        <translation>Stufe %1: gelandet %2, abgestürzt %3, abgebrochen %4</translation>
    </message>
    <message>
        <source>Different boards: %1</source>
        <translation>Verschiedene Schaltungen: %1</translation>
    </message>
    <message>
        <source>%1 (runs: %2)</source>
        <translation>%1 (Läufe: %2)</translation>
    </message>
    <message>
        <source>Other settings: %1</source>
        <translation>Weitere Einstellungen: %1</translation>
    </message>
    <message>
        <source>What was tried</source>
        <translation>Was ausprobiert wurde</translation>
    </message>
    <message>
        <source>%1, runs: %2: %3</source>
        <translation>%1, Läufe: %2: %3</translation>
    </message>
</context>
<context>
    <name>SubtractionTutor</name>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1: type the digit of %2.</source>
        <translation>%1: Tippe die Ziffer von %2.</translation>
    </message>
    <message>
        <source>%1: type the digit of %2 minus %3.</source>
        <translation>%1: Tippe die Ziffer von %2 minus %3.</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3, borrow %4: type B.</source>
        <translation>%1: %2 ist kleiner als %3, entbündle einen %4: Tippe B.</translation>
    </message>
    <message>
        <source>Borrowing in the %1: type the digit written above it.</source>
        <translation>Entbündeln in der %1: Tippe die Ziffer, die darüber steht.</translation>
    </message>
</context>
<context>
    <name>SubtractionWindow</name>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation> Aus der nächsten Spalte entbündeln </translation>
    </message>
    <message>
        <source>Borrowing?</source>
        <translation>Mit Entbündeln?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Minuend</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Subtrahend</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Press %1</source>
        <translation>Tippe %1</translation>
    </message>
    <message>
        <source>Carry</source>
        <translation>Übertrag (C)</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Entbündeln (B)</translation>
    </message>
    <message>
        <source>Form the subproducts by
multiplying the top number by
each digit of the bottom number.</source>
        <translation>Rechne die Teilergebnisse aus:
Nimm die obere Zahl mal jede
Ziffer der unteren Zahl.</translation>
    </message>
    <message>
        <source>Sum the subproducts to find
the completed product.</source>
        <translation>Zähle die Teilergebnisse zusammen,
dann hast du das Ergebnis.</translation>
    </message>
    <message>
        <source>    Click On</source>
        <translation>  Klicke auf die</translation>
    </message>
    <message>
        <source>    Starting</source>
        <translation>  Spalte, mit der</translation>
    </message>
    <message>
        <source>     Column</source>
        <translation>  du anfängst</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1. </translation>
    </message>
    <message>
        <source>-Divide</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2. </translation>
    </message>
    <message>
        <source>-Multiply</source>
        <translation>Malnehmen</translation>
    </message>
    <message>
        <source>Step 3-</source>
        <translation>3. </translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Abziehen</translation>
    </message>
    <message>
        <source>Step 4-</source>
        <translation>4. </translation>
    </message>
    <message>
        <source>Digit Down</source>
        <translation>Herunter (D)</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Rest (R)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source> 1&apos;s Column:</source>
        <translation> Einer:</translation>
    </message>
    <message>
        <source> 10&apos;s Column:</source>
        <translation> Zehner:</translation>
    </message>
    <message>
        <source> 100&apos;s Column:</source>
        <translation> Hunderter:</translation>
    </message>
    <message>
        <source> 1000&apos;s Column:</source>
        <translation> Tausender:</translation>
    </message>
    <message>
        <source> 10000&apos;s Column:</source>
        <translation> Zehntausender:</translation>
    </message>
    <message>
        <source> 100000&apos;s Column:</source>
        <translation> Hunderttausender:</translation>
    </message>
    <message>
        <source> 1000000&apos;s Column:</source>
        <translation> Millionen:</translation>
    </message>
</context>
<context>
    <name>TutorLogic</name>
    <message>
        <source>%1 is right.</source>
        <translation>%1 ist richtig.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>%1 is not right, try again.</source>
        <translation>%1 stimmt nicht, versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Not right, try again.</source>
        <translation>Stimmt nicht, versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Finished, well done!</source>
        <translation>Fertig, gut gemacht!</translation>
    </message>
    <message>
        <source>Units column</source>
        <translation>Einerspalte</translation>
    </message>
    <message>
        <source>units column</source>
        <translation>Einerspalte</translation>
    </message>
    <message>
        <source>to the units</source>
        <translation>zu den Einern</translation>
    </message>
    <message>
        <source>from the units</source>
        <translation>von den Einern</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>Tens column</source>
        <translation>Zehnerspalte</translation>
    </message>
    <message>
        <source>tens column</source>
        <translation>Zehnerspalte</translation>
    </message>
    <message>
        <source>to the tens</source>
        <translation>zu den Zehnern</translation>
    </message>
    <message>
        <source>from the tens</source>
        <translation>von den Zehnern</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>Hundreds column</source>
        <translation>Hunderterspalte</translation>
    </message>
    <message>
        <source>hundreds column</source>
        <translation>Hunderterspalte</translation>
    </message>
    <message>
        <source>to the hundreds</source>
        <translation>zu den Hundertern</translation>
    </message>
    <message>
        <source>from the hundreds</source>
        <translation>von den Hundertern</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>Thousands column</source>
        <translation>Tausenderspalte</translation>
    </message>
    <message>
        <source>thousands column</source>
        <translation>Tausenderspalte</translation>
    </message>
    <message>
        <source>to the thousands</source>
        <translation>zu den Tausendern</translation>
    </message>
    <message>
        <source>from the thousands</source>
        <translation>von den Tausendern</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>Ten thousands column</source>
        <translation>Zehntausenderspalte</translation>
    </message>
    <message>
        <source>ten thousands column</source>
        <translation>Zehntausenderspalte</translation>
    </message>
    <message>
        <source>to the ten thousands</source>
        <translation>zu den Zehntausendern</translation>
    </message>
    <message>
        <source>from the ten thousands</source>
        <translation>von den Zehntausendern</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>Zehntausender</translation>
    </message>
    <message>
        <source>Hundred thousands column</source>
        <translation>Hunderttausenderspalte</translation>
    </message>
    <message>
        <source>hundred thousands column</source>
        <translation>Hunderttausenderspalte</translation>
    </message>
    <message>
        <source>to the hundred thousands</source>
        <translation>zu den Hunderttausendern</translation>
    </message>
    <message>
        <source>from the hundred thousands</source>
        <translation>von den Hunderttausendern</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>Hunderttausender</translation>
    </message>
    <message>
        <source>Millions column</source>
        <translation>Millionenspalte</translation>
    </message>
    <message>
        <source>millions column</source>
        <translation>Millionenspalte</translation>
    </message>
    <message>
        <source>to the millions</source>
        <translation>zu den Millionen</translation>
    </message>
    <message>
        <source>from the millions</source>
        <translation>von den Millionen</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>Millionen</translation>
    </message>
    <message>
        <source>Ten millions column</source>
        <translation>Zehnmillionenspalte</translation>
    </message>
    <message>
        <source>ten millions column</source>
        <translation>Zehnmillionenspalte</translation>
    </message>
    <message>
        <source>to the ten millions</source>
        <translation>zu den Zehnmillionen</translation>
    </message>
    <message>
        <source>from the ten millions</source>
        <translation>von den Zehnmillionen</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>Zehnmillionen</translation>
    </message>
    <message>
        <source>Hundred millions column</source>
        <translation>Hundertmillionenspalte</translation>
    </message>
    <message>
        <source>hundred millions column</source>
        <translation>Hundertmillionenspalte</translation>
    </message>
    <message>
        <source>to the hundred millions</source>
        <translation>zu den Hundertmillionen</translation>
    </message>
    <message>
        <source>from the hundred millions</source>
        <translation>von den Hundertmillionen</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>Hundertmillionen</translation>
    </message>
    <message>
        <source>Billions column</source>
        <translation>Milliardenspalte</translation>
    </message>
    <message>
        <source>billions column</source>
        <translation>Milliardenspalte</translation>
    </message>
    <message>
        <source>to the billions</source>
        <translation>zu den Milliarden</translation>
    </message>
    <message>
        <source>from the billions</source>
        <translation>von den Milliarden</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>Milliarden</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>to column %1</source>
        <translation>zur Spalte %1</translation>
    </message>
    <message>
        <source>from column %1</source>
        <translation>von der Spalte %1</translation>
    </message>
    <message>
        <source>Type the next digit of the answer.</source>
        <translation>Tippe die nächste Ziffer des Ergebnisses.</translation>
    </message>
    <message>
        <source>Carry: type C.</source>
        <translation>Übertrag: Tippe C.</translation>
    </message>
    <message>
        <source>Borrow: type B.</source>
        <translation>Entbündeln: Tippe B.</translation>
    </message>
    <message>
        <source>Digit Down: type D.</source>
        <translation>Herunterholen: Tippe D.</translation>
    </message>
    <message>
        <source>Remainder: type R.</source>
        <translation>Rest: Tippe R.</translation>
    </message>
    <message>
        <source>Type %1.</source>
        <translation>Tippe %1.</translation>
    </message>
    <message>
        <source>Type the digit that goes with the letter.</source>
        <translation>Tippe die Ziffer, die zum Buchstaben gehört.</translation>
    </message>
    <message>
        <source>Choose the options, then Solve Problem.</source>
        <translation>Wähle die Einstellungen, dann „Los geht’s“.</translation>
    </message>
    <message>
        <source>Next Problem, or Exit.</source>
        <translation>„Neue Aufgabe“ oder „Ende“.</translation>
    </message>
</context>
<context>
    <name>TutorWindow</name>
    <message>
        <source>%1 work</source>
        <translation>%1: Rechnung</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>&amp;Neue Aufgabe</translation>
    </message>
    <message>
        <source>Problem Mode</source>
        <translation>Wer stellt die Aufgabe?</translation>
    </message>
    <message>
        <source>You Input Problem</source>
        <translation>Du tippst sie ein</translation>
    </message>
    <message>
        <source>Computer Selects Problem</source>
        <translation>Der Computer wählt</translation>
    </message>
    <message>
        <source>Number of Digits?</source>
        <translation>Wie viele Ziffern?</translation>
    </message>
    <message>
        <source>Input Problem</source>
        <translation>Deine Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Solve Problem</source>
        <translation>&amp;Los geht’s</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation> Lösungshilfe </translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation> Hilfe zum Programm </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Stopp </translation>
    </message>
    <message>
        <source>Re-Enter Problem</source>
        <translation>Aufgabe neu eingeben</translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation> Übertrag in die nächste Spalte </translation>
    </message>
    <message>
        <source>Not enough non-blank addends.</source>
        <translation>Du brauchst mindestens zwei Zahlen zum Addieren.</translation>
    </message>
    <message>
        <source>You need two numbers.</source>
        <translation>Du brauchst zwei Zahlen.</translation>
    </message>
    <message>
        <source>You didn&apos;t enter two numbers.</source>
        <translation>Du hast nicht zwei Zahlen eingegeben.</translation>
    </message>
    <message>
        <source>Quotient will have more than 4 digits - won&apos;t fit on the screen!</source>
        <translation>Das Ergebnis hätte mehr als 4 Ziffern – das passt nicht auf den Bildschirm!</translation>
    </message>
    <message>
        <source>You can&apos;t divide by 0. Please enter a divisor that is not 0.</source>
        <translation>Durch 0 kann man nicht teilen. Gib bitte einen Teiler ein, der nicht 0 ist.</translation>
    </message>
</context>
<context>
    <name>WheelParameterRows</name>
    <message>
        <source>N Cans</source>
        <translation>Anzahl Dosen</translation>
    </message>
    <message>
        <source>L Stick</source>
        <translation>Länge Stab</translation>
    </message>
    <message>
        <source>M Stick</source>
        <translation>Masse Stab</translation>
    </message>
    <message>
        <source>D Can</source>
        <translation>Breite Dose</translation>
    </message>
    <message>
        <source>H Can</source>
        <translation>Höhe Dose</translation>
    </message>
    <message>
        <source>M Can</source>
        <translation>Masse Dose</translation>
    </message>
    <message>
        <source>T Empty (s)</source>
        <translation>Leerzeit (s)</translation>
    </message>
    <message>
        <source>T Fill (s)</source>
        <translation>Füllzeit (s)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
    <message>
        <source>%1 (cm)</source>
        <translation>%1 (cm)</translation>
    </message>
    <message>
        <source>%1 (in)</source>
        <translation>%1 (Zoll)</translation>
    </message>
    <message>
        <source>%1 (g)</source>
        <translation>%1 (g)</translation>
    </message>
    <message>
        <source>%1 (oz)</source>
        <translation>%1 (oz)</translation>
    </message>
</context>
<context>
    <name>WheelParametersDialog</name>
    <message>
        <source>Water Wheel Parameters</source>
        <translation>Wasserrad einstellen</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>US-Maße</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>WheelWindow</name>
    <message>
        <source>Water flowing in</source>
        <translation>Zufließendes Wasser</translation>
    </message>
    <message>
        <source>Water wheel</source>
        <translation>Wasserrad</translation>
    </message>
    <message>
        <source>Speed chart</source>
        <translation>Tempo im Bild</translation>
    </message>
    <message>
        <source>Height chart</source>
        <translation>Höhe im Bild</translation>
    </message>
    <message>
        <source>Level chart</source>
        <translation>Pegel im Bild</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>PEGEL</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Zufluss</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Einstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>g/s</source>
        <translation>g/s</translation>
    </message>
    <message>
        <source>oz/s</source>
        <translation>oz/s</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>&amp;Daten sichern</translation>
    </message>
    <message>
        <source>Save the wheel&apos;s speed, the cans&apos; levels and the flow for a spreadsheet</source>
        <translation>Tempo des Rads, Füllstand der Dosen und Wasserstrom für eine Tabelle speichern</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Save the wheel and its charts as a picture</source>
        <translation>Das Rad und seine Kurven als Bild speichern</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Tabellendaten mit Kommas (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>speed (degrees/s)</source>
        <translation>Tempo (Grad/s)</translation>
    </message>
    <message>
        <source>level of can %1 (cm)</source>
        <translation>Füllstand Dose %1 (cm)</translation>
    </message>
    <message>
        <source>flow (g/s)</source>
        <translation>Wasserstrom (g/s)</translation>
    </message>
    <message>
        <source>The wheel stands still.</source>
        <translation>Das Rad steht still.</translation>
    </message>
    <message>
        <source>The wheel is at rest.</source>
        <translation>Das Rad ruht.</translation>
    </message>
    <message>
        <source>%1 Flow %2.</source>
        <translation>%1 Zufluss %2.</translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns one way at %n degrees a second.</source>
        <translation>
            <numerusform>Das Rad dreht sich vorwärts mit %n Grad pro Sekunde.</numerusform>
            <numerusform>Das Rad dreht sich vorwärts mit %n Grad pro Sekunde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns back at %n degrees a second.</source>
        <translation>
            <numerusform>Das Rad dreht sich rückwärts mit %n Grad pro Sekunde.</numerusform>
            <numerusform>Das Rad dreht sich rückwärts mit %n Grad pro Sekunde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkStore</name>
    <message>
        <source>A name is one line of letters, without special keys.</source>
        <translation>Ein Name ist eine Zeile aus Buchstaben, ohne Sondertasten.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Bitte tippe einen Namen ein.</translation>
    </message>
    <message>
        <source>A name can have at most %1 letters.</source>
        <translation>Ein Name hat höchstens %1 Buchstaben.</translation>
    </message>
    <message>
        <source>The name %1 is already used.</source>
        <translation>Den Namen %1 gibt es schon.</translation>
    </message>
    <message>
        <source>The name could not be saved: %1</source>
        <translation>Der Name konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The children&apos;s record</source>
        <translation>Die Aufzeichnung der Kinder</translation>
    </message>
    <message>
        <source>The children&apos;s record cannot be made in this folder.</source>
        <translation>Die Aufzeichnung der Kinder kann in diesem Ordner nicht angelegt werden.</translation>
    </message>
    <message>
        <source>this user may not use the file</source>
        <translation>dieser Benutzer darf die Datei nicht verwenden</translation>
    </message>
    <message>
        <source>another copy of the program is using the record</source>
        <translation>das Programm ist noch einmal geöffnet und verwendet die Aufzeichnung</translation>
    </message>
    <message>
        <source>the file may only be read</source>
        <translation>die Datei darf nur gelesen werden</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not a database</source>
        <translation>keine Datenbank</translation>
    </message>
    <message>
        <source>made by a newer program (version %1)</source>
        <translation>von einer neueren Programmversion angelegt (Version %1)</translation>
    </message>
    <message>
        <source>not a Quorvil record</source>
        <translation>keine Quorvil-Aufzeichnung</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>could not move %1 aside</source>
        <translation>%1 konnte nicht beiseitegelegt werden</translation>
    </message>
</context>
</TS>
