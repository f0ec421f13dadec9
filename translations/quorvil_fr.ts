<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Activity</name>
    <message>
        <source>Addition Tutor</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction Tutor</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication Tutor</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division Tutor</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Flash Card Math</source>
        <translation>Calcul éclair</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Circuits électriques</translation>
    </message>
    <message>
        <source>Levers</source>
        <translation>Leviers</translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation>Alunissage</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Pendule</translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation>Roue à eau</translation>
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
        <translation>la retenue %1</translation>
    </message>
    <message>
        <source>%1 plus the carried %2</source>
        <translation>%1 plus la retenue %2</translation>
    </message>
    <message>
        <source>%1: type the digit of %2.</source>
        <translation>%1 : tape le chiffre de %2.</translation>
    </message>
    <message>
        <source>Carry %1 %2: type C.</source>
        <translation>Retenue de %1 %2 : tape C.</translation>
    </message>
    <message>
        <source>Type the digit carried %1.</source>
        <translation>Tape le chiffre de la retenue %1.</translation>
    </message>
    <message>
        <source>%1: type the carried %2.</source>
        <translation>%1 : tape la retenue %2.</translation>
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
        <translation>Combien de nombres ?</translation>
    </message>
    <message>
        <source>Enter up to 6 non-blank addends:</source>
        <translation>Écris jusqu’à 6 nombres :</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>This file is too large to be a circuit board.</source>
        <translation>Ce fichier est trop gros pour une plaque de circuit.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1: the board has only nine places.</source>
        <translation>%1 : la plaque n’a que neuf places.</translation>
    </message>
    <message>
        <source>The board is cut short: place %1 is missing.</source>
        <translation>La plaque est incomplète : la place %1 manque.</translation>
    </message>
    <message>
        <source>One lamp</source>
        <translation>Une ampoule</translation>
    </message>
    <message>
        <source>Two lamps in series</source>
        <translation>Deux ampoules en série</translation>
    </message>
    <message>
        <source>Two lamps in parallel</source>
        <translation>Deux ampoules en parallèle</translation>
    </message>
    <message>
        <source>A switch for one of two lamps</source>
        <translation>Un interrupteur pour une des deux ampoules</translation>
    </message>
    <message>
        <source>A short circuit</source>
        <translation>Un court-circuit</translation>
    </message>
    <message>
        <source>This file is not a Quorvil circuit board: it does not begin with &quot;%1&quot;.</source>
        <translation>Ce fichier n’est pas une plaque de circuit Quorvil : il ne commence pas par « %1 ».</translation>
    </message>
    <message>
        <source>%1 should give place %2 and what stands there, as in &quot;%2 lamp&quot;; it reads &quot;%3&quot;.</source>
        <translation>%1 devrait donner la place %2 et ce qui s’y trouve, comme « %2 lamp » ; on y lit « %3 ».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an element of the board (battery, battery-reversed, lamp, switch, wire or empty).</source>
        <translation>%1 : « %2 » n’est pas un élément de la plaque (battery, battery-reversed, lamp, switch, wire ou empty).</translation>
    </message>
    <message>
        <source>This file is not a Quorvil circuit board: it is empty.</source>
        <translation>Ce fichier n’est pas une plaque de circuit Quorvil : il est vide.</translation>
    </message>
    <message numerus="yes">
        <source>The board has %n batteries; it takes at most %1.</source>
        <translation>
            <numerusform>La plaque a %n pile ; elle en accepte au plus %1.</numerusform>
            <numerusform>La plaque a %n piles ; elle en accepte au plus %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n lamps; it takes at most %1.</source>
        <translation>
            <numerusform>La plaque a %n ampoule ; elle en accepte au plus %1.</numerusform>
            <numerusform>La plaque a %n ampoules ; elle en accepte au plus %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n switches; it takes at most %1.</source>
        <translation>
            <numerusform>La plaque a %n interrupteur ; elle en accepte au plus %1.</numerusform>
            <numerusform>La plaque a %n interrupteurs ; elle en accepte au plus %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChildBadge</name>
    <message>
        <source>Your work cannot be saved just now.</source>
        <translation>Ton travail ne peut pas être enregistré pour l’instant.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Changer</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Noms...</translation>
    </message>
    <message>
        <source>My Stars</source>
        <translation>Mes étoiles</translation>
    </message>
</context>
<context>
    <name>ChildSession</name>
    <message>
        <source>The children&apos;s record could not be read (%1). It was put aside as %2, and a new, empty record was started.</source>
        <translation>Le suivi des enfants n&apos;a pas pu être lu (%1). Il a été mis de côté sous le nom %2, et un nouveau suivi vide a été commencé.</translation>
    </message>
    <message>
        <source>The children&apos;s record %1 could not be opened (%2). Everyone works as a guest for now.</source>
        <translation>Le suivi des enfants %1 n&apos;a pas pu être ouvert (%2). Pour l&apos;instant, tout le monde travaille comme invité.</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Circuit board</source>
        <translation>Plaque du circuit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Battery, turned round</source>
        <translation>Pile retournée</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Ampoule</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interrupteur</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Simulate Circuit</source>
        <translation>&amp;Tester le circuit</translation>
    </message>
    <message>
        <source>&amp;Clear Circuit</source>
        <translation>Tout &amp;effacer</translation>
    </message>
    <message>
        <source>Click Lamp to Burn Out/Repair
Click Switch to Open/Close</source>
        <translation>Clic sur l’ampoule : grillée/réparée
Clic sur l’interrupteur : ouvert/fermé</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>Short Circuit!</source>
        <translation>Court-circuit !</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Clear Circuit</source>
        <translation>Effacer le circuit</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire circuit?</source>
        <translation>Veux-tu vraiment effacer tout le circuit ?</translation>
    </message>
    <message>
        <source>Save &amp;board...</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save this board in a file</source>
        <translation>Enregistrer cette plaque dans un fichier</translation>
    </message>
    <message>
        <source>&amp;Open board...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Build a board saved in a file</source>
        <translation>Construire une plaque enregistrée dans un fichier</translation>
    </message>
    <message>
        <source>&amp;Ready:</source>
        <translation>&amp;Prêtes :</translation>
    </message>
    <message>
        <source>A ready board...</source>
        <translation>Une plaque prête...</translation>
    </message>
    <message>
        <source>Ready boards</source>
        <translation>Plaques prêtes</translation>
    </message>
    <message>
        <source>Start from a ready board (Alt+R)</source>
        <translation>Commencer avec une plaque prête (Alt+P)</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>While simulating: the current through the lamp under the mouse</source>
        <translation>Pendant le test : le courant dans l’ampoule sous la souris</translation>
    </message>
    <message>
        <source>Lamp at place %1: %2</source>
        <translation>Ampoule à la place %1 : %2</translation>
    </message>
    <message>
        <source>Overloaded: the %1 at place %2</source>
        <translation>Surchargé : %1 à la place %2</translation>
    </message>
    <message>
        <source>Point at a lamp to read its current</source>
        <translation>Vise une ampoule : son courant</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Enregistrer la plaque</translation>
    </message>
    <message>
        <source>circuit board.txt</source>
        <translation>plaque de circuit.txt</translation>
    </message>
    <message>
        <source>Circuit boards (*.txt)</source>
        <translation>Plaques de circuit (*.txt)</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Ouvrir une plaque</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2
The board stays as it was.</source>
        <translation>%1 n’a pas pu être ouvert :
%2
La plaque reste comme avant.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>battery, turned round</source>
        <translation>pile retournée</translation>
    </message>
    <message>
        <source>battery</source>
        <translation>pile</translation>
    </message>
    <message>
        <source>lamp, burnt out</source>
        <translation>ampoule grillée</translation>
    </message>
    <message>
        <source>lamp, lit</source>
        <translation>ampoule allumée</translation>
    </message>
    <message>
        <source>lamp</source>
        <translation>ampoule</translation>
    </message>
    <message>
        <source>switch, closed</source>
        <translation>interrupteur fermé</translation>
    </message>
    <message>
        <source>switch, open</source>
        <translation>interrupteur ouvert</translation>
    </message>
    <message>
        <source>wire</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>%1, current flows</source>
        <translation>%1, le courant passe</translation>
    </message>
    <message>
        <source>place %1 (on a post): %2</source>
        <translation>place %1 (sur un poteau) : %2</translation>
    </message>
    <message>
        <source>place %1 (on the rail): %2</source>
        <translation>place %1 (sur le rail) : %2</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Curseur sur la %1.</translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>La plaque est vide.</translation>
    </message>
    <message>
        <source>Board: %1.</source>
        <translation>Plaque : %1.</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <translation>poteau %1 : %2</translation>
    </message>
    <message>
        <source>Voltages: %1.</source>
        <translation>Tensions : %1.</translation>
    </message>
</context>
<context>
    <name>DivisionTutor</name>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>Choose the place of the answer&apos;s first digit: the Left and Right arrows, then Enter.</source>
        <translation>Choisis la place du premier chiffre du résultat : les flèches gauche et droite, puis Entrée.</translation>
    </message>
    <message>
        <source>Divide: type the next digit of the answer.</source>
        <translation>Diviser : tape le chiffre suivant du résultat.</translation>
    </message>
    <message>
        <source>Multiply the answer&apos;s digit by %1: type the next digit of the product, units first.</source>
        <translation>Multiplie le chiffre du résultat par %1 : tape le chiffre suivant du produit, en commençant par les unités.</translation>
    </message>
    <message>
        <source>Multiply: the product carries. %1</source>
        <translation>Multiplier : il y a une retenue. %1</translation>
    </message>
    <message>
        <source>Subtract: type the next digit of the difference, units first.</source>
        <translation>Soustraire : tape le chiffre suivant de la différence, en commençant par les unités.</translation>
    </message>
    <message>
        <source>Subtract: borrow: type B.</source>
        <translation>Soustraire : emprunte : tape B.</translation>
    </message>
    <message>
        <source>Bring the next digit down: type D.</source>
        <translation>Abaisse le chiffre suivant : tape D.</translation>
    </message>
    <message>
        <source>The remainder. %1</source>
        <translation>Le reste. %1</translation>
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
        <translation>Avec reste ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Diviseur</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividende</translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation> Aide au calcul </translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation> Aide du programme </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Arrêter </translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation> Retenue dans la colonne suivante </translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation> Emprunter à la colonne suivante </translation>
    </message>
    <message>
        <source> Bring Digit Down </source>
        <translation> Abaisser le chiffre </translation>
    </message>
    <message>
        <source> Enter Remainder </source>
        <translation> Écrire le reste </translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>Addition</source>
        <translation>additions</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>soustractions</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>multiplications</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>divisions</translation>
    </message>
    <message>
        <source>That&apos;s Excellent!!</source>
        <translation>Excellent !!</translation>
    </message>
    <message>
        <source>You should move on to: %1, Level %2</source>
        <translation>Passe à la suite : %1, niveau %2</translation>
    </message>
    <message>
        <source>That&apos;s Good.</source>
        <translation>C’est bien.</translation>
    </message>
    <message>
        <source>Keep trying until you score an excellent.</source>
        <translation>Continue jusqu’à obtenir « Excellent ».</translation>
    </message>
    <message>
        <source>That&apos;s Fair.</source>
        <translation>C’est assez bien.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Essaie encore.</translation>
    </message>
    <message>
        <source>Next time, try: %1, Level %2</source>
        <translation>La prochaine fois, essaie : %1, niveau %2</translation>
    </message>
</context>
<context>
    <name>EvaluationWindow</name>
    <message>
        <source>Your Evaluation</source>
        <translation>Ton résultat</translation>
    </message>
    <message>
        <source>Your final score was:</source>
        <translation>Ton score final :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Practise:</source>
        <translation>À revoir :</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>FlashDrill</name>
    <message>
        <source>Problem %1:</source>
        <translation>Calcul %1 :</translation>
    </message>
</context>
<context>
    <name>FlashWindow</name>
    <message>
        <source>Flash card</source>
        <translation>Carte de calcul</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Problem Type</source>
        <translation>Type de calcul</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustractions</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplications</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>(1-Easy, 6-Hard)</source>
        <translation>(1 facile, 6 difficile)</translation>
    </message>
    <message>
        <source>Timer On?</source>
        <translation>Chronomètre ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>&amp;Solve Problems</source>
        <translation>&amp;C’est parti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Choose the problems and the level, then Solve Problems.</source>
        <translation>Choisis les calculs et le niveau, puis « C’est parti ».</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 %2 Points for this problem: %3. Score %4 percent.</source>
        <translation>%1 %2 Points pour ce calcul : %3. Score %4 pour cent.</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Progress &amp;report...</source>
        <translation>&amp;Rapport de progrès...</translation>
    </message>
    <message>
        <source>Grown-up PIN</source>
        <translation>Code des adultes</translation>
    </message>
    <message>
        <source>A PIN of 4 to 12 digits or letters, for grown-ups only:</source>
        <translation>Un code de 4 à 12 chiffres ou lettres, pour les adultes seulement :</translation>
    </message>
    <message>
        <source>A PIN has 4 to 12 digits or letters.</source>
        <translation>Un code a de 4 à 12 chiffres ou lettres.</translation>
    </message>
    <message>
        <source>The same PIN once more:</source>
        <translation>Le même code encore une fois :</translation>
    </message>
    <message>
        <source>The two PINs were not the same. Nothing changed.</source>
        <translation>Les deux codes n’étaient pas pareils. Rien n’a changé.</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Pour les adultes</translation>
    </message>
    <message>
        <source>Grown-up PIN:</source>
        <translation>Code des adultes :</translation>
    </message>
    <message>
        <source>That PIN is not right.</source>
        <translation>Ce code n’est pas le bon.</translation>
    </message>
    <message>
        <source>&amp;Nickname (no full names):</source>
        <translation>&amp;Surnom (pas de nom complet) :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Add a name</source>
        <translation>Ajouter un nom</translation>
    </message>
    <message>
        <source>Names cannot be added: the children&apos;s record cannot be written in this folder.</source>
        <translation>Impossible d’ajouter des noms : le suivi des enfants ne peut pas être écrit dans ce dossier.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>&amp;Add a name...</source>
        <translation>&amp;Ajouter un nom...</translation>
    </message>
    <message>
        <source>&amp;Name and picture...</source>
        <translation>&amp;Nom et image...</translation>
    </message>
    <message>
        <source>C&amp;lear the record...</source>
        <translation>&amp;Effacer le suivi...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Retirer...</translation>
    </message>
    <message>
        <source>Set a &amp;PIN...</source>
        <translation>Choisir un &amp;code...</translation>
    </message>
    <message>
        <source>No PIN</source>
        <translation>Pas de code</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1  (1 item)</source>
        <translation>%1  (1 élément)</translation>
    </message>
    <message>
        <source>%1  (%2 items)</source>
        <translation>%1  (%2 éléments)</translation>
    </message>
    <message>
        <source>Change the &amp;PIN...</source>
        <translation>Changer le &amp;code...</translation>
    </message>
    <message>
        <source>The record is kept in %1 on this computer only. The PIN keeps children from changing these by accident; it does not protect the record from someone who controls the computer.</source>
        <translation>Le suivi est gardé dans %1, sur cet ordinateur seulement. Le code évite que les enfants changent ces réglages par erreur ; il ne protège pas le suivi contre quelqu’un qui contrôle l’ordinateur.</translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation>Nom et image</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1, with their choices and their whole record? This cannot be undone.</source>
        <translation>Retirer %1, avec ses choix et tout son suivi ? On ne pourra pas revenir en arrière.</translation>
    </message>
    <message>
        <source>Clear the record</source>
        <translation>Effacer le suivi</translation>
    </message>
    <message>
        <source>Clear everything %1 has worked? Their name and choices stay. This cannot be undone.</source>
        <translation>Effacer tout le travail de %1 ? Son nom et ses choix restent. On ne pourra pas revenir en arrière.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Le code n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvil Help</source>
        <translation>Aide de Quorvil</translation>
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
        <translation>Valeur (m)</translation>
    </message>
    <message>
        <source>Value (ft)</source>
        <translation>Valeur (ft)</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Vitesse (m/s)</translation>
    </message>
    <message>
        <source>Speed (ft/s)</source>
        <translation>Vitesse (ft/s)</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Dessus</translation>
    </message>
</context>
<context>
    <name>LanderWindow</name>
    <message>
        <source>Moon lander: press I for altitude, speed and fuel</source>
        <translation>Module lunaire : appuie sur I pour l’altitude, la vitesse et le carburant</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto-Pilot</source>
        <translation>Pilote auto</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Apprenti</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Auto-Pilot Level</source>
        <translation>Niveau pilote auto</translation>
    </message>
    <message>
        <source>Beginner Level</source>
        <translation>Niveau débutant</translation>
    </message>
    <message>
        <source>Novice Level</source>
        <translation>Niveau apprenti</translation>
    </message>
    <message>
        <source>Junior Level</source>
        <translation>Niveau confirmé</translation>
    </message>
    <message>
        <source>Senior Level</source>
        <translation>Niveau expert</translation>
    </message>
    <message>
        <source>Advanced Level</source>
        <translation>Niveau champion</translation>
    </message>
    <message>
        <source>Crash!!</source>
        <translation>Crash !!</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Trajectory to Pad</source>
        <translation>Trajectoire vers la base</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Carburant :</translation>
    </message>
    <message>
        <source>Thrusters:</source>
        <translation>Moteurs :</translation>
    </message>
    <message>
        <source>Left thruster: pushes to the right</source>
        <translation>Moteur gauche : pousse vers la droite</translation>
    </message>
    <message>
        <source>Up thruster: slows the fall</source>
        <translation>Moteur du bas : freine la chute</translation>
    </message>
    <message>
        <source>Right thruster: pushes to the left</source>
        <translation>Moteur droit : pousse vers la gauche</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Départ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Left thruster</source>
        <translation>Moteur gauche</translation>
    </message>
    <message>
        <source>Up thruster</source>
        <translation>Moteur du bas</translation>
    </message>
    <message>
        <source>Right thruster</source>
        <translation>Moteur droit</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>&amp;Données...</translation>
    </message>
    <message>
        <source>Save the flight&apos;s altitude, speeds, fuel and thrust for a spreadsheet</source>
        <translation>Enregistrer l’altitude, les vitesses, le carburant et la poussée du vol pour un tableur</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <source>Save the flight&apos;s picture</source>
        <translation>Enregistrer l’image du vol</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>temps (s)</translation>
    </message>
    <message>
        <source>altitude (m)</source>
        <translation>altitude (m)</translation>
    </message>
    <message>
        <source>descent speed (m/s)</source>
        <translation>vitesse de descente (m/s)</translation>
    </message>
    <message>
        <source>lateral speed (m/s)</source>
        <translation>vitesse de côté (m/s)</translation>
    </message>
    <message>
        <source>fuel (units)</source>
        <translation>carburant (unités)</translation>
    </message>
    <message>
        <source>up thrust (1 fired)</source>
        <translation>moteur du bas (1 allumé)</translation>
    </message>
    <message>
        <source>side thrust (1 fired)</source>
        <translation>moteur de côté (1 allumé)</translation>
    </message>
    <message>
        <source>Time %1. Altitude %2 metres. Descent speed %3, sideways speed %4 metres a second. Position %5. Fuel %6 percent.</source>
        <translation>Temps %1. Altitude %2 mètres. Vitesse de descente %3, vitesse de côté %4 mètres par seconde. Position %5. Carburant %6 pour cent.</translation>
    </message>
    <message>
        <source>Time %1. Altitude %2 feet. Descent speed %3, sideways speed %4 feet a second. Position %5. Fuel %6 percent.</source>
        <translation>Temps %1. Altitude %2 pieds. Vitesse de descente %3, vitesse de côté %4 pieds par seconde. Position %5. Carburant %6 pour cent.</translation>
    </message>
    <message>
        <source>Crashed! %1</source>
        <translation>Crash ! %1</translation>
    </message>
    <message>
        <source>Landed safely. %1</source>
        <translation>Posé en douceur. %1</translation>
    </message>
</context>
<context>
    <name>LeverLessons</name>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>D effort</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>D charge</translation>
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
        <translation>Les leviers sont des outils simples
qui t’aident à travailler. Quand tu
fais un effort, le levier tourne
autour d’un point d’appui et soulève
une charge. Si ton effort est plus
petit que la charge, tu as un
« avantage mécanique ». Plus
l’effort est loin du point d’appui,
plus l’avantage est grand.</translation>
    </message>
    <message>
        <source>If we call the distance from the  
effort to the fulcrum D Effort and
the distance from the load to the 
fulcrum D Load, we find a lever is
balanced when:</source>
        <translation>Appelons D effort la distance entre
l’effort et le point d’appui, et
D charge celle entre la charge et le
point d’appui. Le levier est en
équilibre quand :</translation>
    </message>
    <message>
        <source>If this is equal to 1, there is no  
advantage (Effort=Load), if greater 
than 1, an advantage (Effort&lt;Load), 
and if less than 1, we call it a    
disadvantage (Effort&gt;Load).</source>
        <translation>Si c’est égal à 1, il n’y a pas
d’avantage (Effort=Charge). Si c’est
plus grand que 1, c’est un avantage
(Effort&lt;Charge). Si c’est plus petit
que 1, c’est un désavantage
(Effort&gt;Charge).</translation>
    </message>
    <message>
        <source>There are three classes of levers
(first, second, third), depending on
location of the effort, fulcrum, and
load. Study the terms above and then
continue to see each lever class. In
each example and throughout this
program, the lever is 10 units long.</source>
        <translation>Il y a trois genres de leviers
(premier, deuxième, troisième),
selon la place de l’effort, du point
d’appui et de la charge. Apprends
les mots ci-dessus, puis continue
pour voir chaque genre. Dans chaque
exemple et dans tout ce programme,
le levier mesure 10 unités.</translation>
    </message>
    <message>
        <source>1st Class Lever: </source>
        <translation>1er genre : </translation>
    </message>
    <message>
        <source>fulcrum between the</source>
        <translation>point d’appui entre</translation>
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
        <translation>l’effort et la charge. Quand la
charge et l’effort sont à la même
distance du point d’appui, il n’y a
pas d’avantage mécanique. Un effort
plus loin du point d’appui, ou une
charge plus près, donne un avantage.
Pinces, ciseaux, balançoire et
pied-de-biche sont du 1er genre.</translation>
    </message>
    <message>
        <source>2nd Class Lever: </source>
        <translation>2e genre : </translation>
    </message>
    <message>
        <source>load between the</source>
        <translation>charge entre</translation>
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
        <translation>l’effort et le point d’appui. Ici,
charge, point d’appui et effort sont
à égale distance, mais l’effort est
deux fois plus loin du point d’appui
que la charge : l’avantage mécanique
vaut 2. Le casse-noix, la brouette
et le décapsuleur sont des leviers
du 2e genre.</translation>
    </message>
    <message>
        <source>3rd Class Lever: </source>
        <translation>3e genre : </translation>
    </message>
    <message>
        <source>effort between the</source>
        <translation>effort entre</translation>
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
        <translation>la charge et le point d’appui. Ici
encore, tout est à égale distance,
mais cette fois l’effort est deux
fois moins loin du point d’appui que
la charge : c’est un désavantage.
C’est utile pour saisir en douceur.
Ton avant-bras, la pince à épiler et
les pinces à sucre sont du 3e genre.</translation>
    </message>
    <message>
        <source>Fulcrum</source>
        <translation>Point d’appui</translation>
    </message>
    <message>
        <source> Effort x D Effort = Load x D Load</source>
        <translation>Effort x D effort = Charge x D charge</translation>
    </message>
    <message>
        <source>Mechanical advantage is defined as:</source>
        <translation>L’avantage mécanique se calcule :</translation>
    </message>
    <message>
        <source>         D Effort / D Load</source>
        <translation>         D effort : D charge</translation>
    </message>
</context>
<context>
    <name>LeverWindow</name>
    <message>
        <source>Lever</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source> Next Screen </source>
        <translation> Page suivante </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Aide </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Arrêter </translation>
    </message>
    <message>
        <source>Levers Topics</source>
        <translation>Leviers</translation>
    </message>
    <message>
        <source>Learn About Levers</source>
        <translation>Découvrir les leviers</translation>
    </message>
    <message>
        <source>Work With Levers</source>
        <translation>Essayer les leviers</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>D effort</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>D charge</translation>
    </message>
    <message>
        <source>Change Load</source>
        <translation>Changer la charge</translation>
    </message>
    <message>
        <source>Move Effort</source>
        <translation>Déplacer l’effort</translation>
    </message>
    <message>
        <source>Move Load</source>
        <translation>Déplacer la charge</translation>
    </message>
    <message>
        <source>Move Fulcrum</source>
        <translation>Déplacer l’appui</translation>
    </message>
    <message>
        <source>Apply Effort</source>
        <translation>Faire l’effort</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Changer les valeurs</translation>
    </message>
    <message>
        <source>1st Class Lever</source>
        <translation>Premier genre</translation>
    </message>
    <message>
        <source>2nd Class Lever</source>
        <translation>Deuxième genre</translation>
    </message>
    <message>
        <source>3rd Class Lever</source>
        <translation>Troisième genre</translation>
    </message>
    <message>
        <source>Moments about the fulcrum</source>
        <translation>Moments autour du point d’appui</translation>
    </message>
    <message>
        <source>What tips the lever: each force times its distance from the fulcrum</source>
        <translation>Ce qui fait pencher le levier : chaque force fois sa distance au point d’appui</translation>
    </message>
    <message>
        <source>Moments: effort %1  |  load %2</source>
        <translation>Moments : effort %1  |  charge %2</translation>
    </message>
    <message>
        <source>left of it</source>
        <translation>à sa gauche</translation>
    </message>
    <message>
        <source>right of it</source>
        <translation>à sa droite</translation>
    </message>
    <message>
        <source>The lever is level.</source>
        <translation>Le levier est horizontal.</translation>
    </message>
    <message>
        <source>The lever tips down on the right.</source>
        <translation>Le levier penche à droite.</translation>
    </message>
    <message>
        <source>The lever tips down on the left.</source>
        <translation>Le levier penche à gauche.</translation>
    </message>
    <message>
        <source>%1. Fulcrum at %L2; effort %L3 %4, %5; load %L6 %7, weight %L8. %9</source>
        <translation>%1. Point d’appui à %L2 ; effort %L3 %4, %5 ; charge %L6 %7, poids %L8. %9</translation>
    </message>
    <message>
        <source>no effort</source>
        <translation>pas d’effort</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>effort %1</translation>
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
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Your choices could not be saved to %1.

%2</source>
        <translation>Tes choix n’ont pas pu être enregistrés dans %1.

%2</translation>
    </message>
    <message>
        <source>Colours as Designed</source>
        <translation>Couleurs d’origine</translation>
    </message>
    <message>
        <source>Colours for Colour-Blind Eyes</source>
        <translation>Couleurs pour daltoniens</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <translation>Moins d’animations</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, for colours, larger text and reduced motion.</source>
        <translation>Clic droit ou touche Menu : couleurs, texte plus grand et moins d’animations.</translation>
    </message>
    <message>
        <source>Your choice could not be saved to %1.</source>
        <translation>Ton choix n’a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Language, colours, larger text and reduced motion</source>
        <translation>Langue, couleurs, texte plus grand et moins de mouvement</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>oublie d’ajouter la retenue</translation>
    </message>
    <message>
        <source>Remember the</source>
        <translation>Pense à la</translation>
    </message>
    <message>
        <source>carry on top:</source>
        <translation>retenue en haut :</translation>
    </message>
    <message>
        <source>add it in too!</source>
        <translation>ajoute-la aussi !</translation>
    </message>
    <message>
        <source>writes the whole column sum (such as 12) in one column instead of carrying</source>
        <translation>écrit toute la somme de la colonne (comme 12) dans une seule colonne au lieu de faire une retenue</translation>
    </message>
    <message>
        <source>Only one digit</source>
        <translation>Un seul chiffre</translation>
    </message>
    <message>
        <source>goes here. The</source>
        <translation>ici. La dizaine</translation>
    </message>
    <message>
        <source>ten is carried!</source>
        <translation>part en retenue !</translation>
    </message>
    <message>
        <source>adds the carry to the wrong column</source>
        <translation>ajoute la retenue dans la mauvaise colonne</translation>
    </message>
    <message>
        <source>The carry goes</source>
        <translation>La retenue va</translation>
    </message>
    <message>
        <source>to the very next</source>
        <translation>dans la colonne</translation>
    </message>
    <message>
        <source>column.</source>
        <translation>juste à côté.</translation>
    </message>
    <message>
        <source>subtracts the smaller digit from the larger instead of borrowing</source>
        <translation>soustrait le petit chiffre du grand au lieu d’emprunter</translation>
    </message>
    <message>
        <source>Top digit too</source>
        <translation>En haut trop</translation>
    </message>
    <message>
        <source>small? Borrow</source>
        <translation>petit ? Emprunte</translation>
    </message>
    <message>
        <source>first, then go!</source>
        <translation>d’abord !</translation>
    </message>
    <message>
        <source>borrows without taking one from the next column</source>
        <translation>emprunte sans enlever un à la colonne suivante</translation>
    </message>
    <message>
        <source>You borrowed one,</source>
        <translation>Tu as emprunté 1,</translation>
    </message>
    <message>
        <source>so the next digit</source>
        <translation>alors le chiffre</translation>
    </message>
    <message>
        <source>gets one smaller.</source>
        <translation>suivant perd 1.</translation>
    </message>
    <message>
        <source>borrows across a zero but leaves the zero as it was</source>
        <translation>emprunte à travers un zéro mais laisse le zéro tel quel</translation>
    </message>
    <message>
        <source>A 0 has nothing</source>
        <translation>Un 0 n’a rien à</translation>
    </message>
    <message>
        <source>to lend. It</source>
        <translation>prêter. Il</translation>
    </message>
    <message>
        <source>borrows too: 9!</source>
        <translation>emprunte : 9 !</translation>
    </message>
    <message>
        <source>does not borrow across a zero: nothing is taken from the digits to its left</source>
        <translation>n’emprunte pas à travers un zéro : rien n’est pris aux chiffres de gauche</translation>
    </message>
    <message>
        <source>The 0 borrows</source>
        <translation>Le 0 emprunte</translation>
    </message>
    <message>
        <source>from its left</source>
        <translation>d’abord à son</translation>
    </message>
    <message>
        <source>neighbour first.</source>
        <translation>voisin de gauche.</translation>
    </message>
    <message>
        <source>writes 0 - N = N instead of borrowing</source>
        <translation>écrit 0 - N = N au lieu d’emprunter</translation>
    </message>
    <message>
        <source>Nothing on top?</source>
        <translation>Rien en haut ?</translation>
    </message>
    <message>
        <source>Borrow 10 first,</source>
        <translation>Emprunte 10,</translation>
    </message>
    <message>
        <source>then take away.</source>
        <translation>puis enlève.</translation>
    </message>
    <message>
        <source>writes 0 - N = 0 instead of borrowing</source>
        <translation>écrit 0 - N = 0 au lieu d’emprunter</translation>
    </message>
    <message>
        <source>0 is too small:</source>
        <translation>0 trop petit :</translation>
    </message>
    <message>
        <source>borrow 10 first,</source>
        <translation>emprunte 10,</translation>
    </message>
    <message>
        <source>borrows in columns that need no borrow</source>
        <translation>emprunte dans des colonnes qui n’en ont pas besoin</translation>
    </message>
    <message>
        <source>Nothing was</source>
        <translation>Pas d’emprunt</translation>
    </message>
    <message>
        <source>borrowed here:</source>
        <translation>ici :</translation>
    </message>
    <message>
        <source>the top stays.</source>
        <translation>le haut reste.</translation>
    </message>
    <message>
        <source>does not add the carry to the next product</source>
        <translation>n’ajoute pas la retenue au produit suivant</translation>
    </message>
    <message>
        <source>Now add the</source>
        <translation>Ajoute maintenant</translation>
    </message>
    <message>
        <source>carry you wrote</source>
        <translation>la retenue notée</translation>
    </message>
    <message>
        <source>to the product.</source>
        <translation>au produit.</translation>
    </message>
    <message>
        <source>adds the carry before multiplying</source>
        <translation>ajoute la retenue avant de multiplier</translation>
    </message>
    <message>
        <source>Multiply first,</source>
        <translation>Multiplie avant,</translation>
    </message>
    <message>
        <source>then add the</source>
        <translation>puis ajoute la</translation>
    </message>
    <message>
        <source>carry after.</source>
        <translation>retenue après.</translation>
    </message>
    <message>
        <source>adds the subproducts without moving each row one place left (the placeholder 0 left out)</source>
        <translation>additionne les produits partiels sans décaler chaque ligne d’un rang vers la gauche (le 0 oublié)</translation>
    </message>
    <message>
        <source>Add straight down</source>
        <translation>Additionne chaque</translation>
    </message>
    <message>
        <source>the columns, just</source>
        <translation>colonne telle</translation>
    </message>
    <message>
        <source>as they stand.</source>
        <translation>qu’elle est.</translation>
    </message>
    <message>
        <source>adds the carries of one row in the next row</source>
        <translation>ajoute les retenues d’une ligne dans la ligne suivante</translation>
    </message>
    <message>
        <source>New row, new</source>
        <translation>Nouvelle ligne,</translation>
    </message>
    <message>
        <source>carries: start</source>
        <translation>autres retenues :</translation>
    </message>
    <message>
        <source>again from 0.</source>
        <translation>reprends à 0.</translation>
    </message>
    <message>
        <source>leaves the 0 out of the quotient when the brought-down number is smaller than the divisor</source>
        <translation>oublie le 0 dans le quotient quand le nombre abaissé est plus petit que le diviseur</translation>
    </message>
    <message>
        <source>Too small to</source>
        <translation>Trop petit pour</translation>
    </message>
    <message>
        <source>divide? Then this</source>
        <translation>diviser ? Alors</translation>
    </message>
    <message>
        <source>digit is a 0.</source>
        <translation>ce chiffre est 0.</translation>
    </message>
    <message>
        <source>accepts a remainder that is not smaller than the divisor</source>
        <translation>garde un reste qui n’est pas plus petit que le diviseur</translation>
    </message>
    <message>
        <source>Can the divisor</source>
        <translation>Le diviseur</translation>
    </message>
    <message>
        <source>go in once more?</source>
        <translation>rentre encore ?</translation>
    </message>
    <message>
        <source>Try one bigger!</source>
        <translation>Mets un de plus !</translation>
    </message>
    <message>
        <source>skips bringing the next digit down</source>
        <translation>oublie d’abaisser le chiffre suivant</translation>
    </message>
    <message>
        <source>Now bring the</source>
        <translation>Abaisse le</translation>
    </message>
    <message>
        <source>next digit down:</source>
        <translation>chiffre suivant :</translation>
    </message>
    <message>
        <source>press D.</source>
        <translation>appuie sur D.</translation>
    </message>
</context>
<context>
    <name>MultiplicationTutor</name>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>Row %1, %2: type the digit of %3 times %4 plus the carried %5.</source>
        <translation>Ligne %1, %2 : tape le chiffre de %3 fois %4 plus la retenue %5.</translation>
    </message>
    <message>
        <source>Row %1, %2: type the digit of %3 times %4.</source>
        <translation>Ligne %1, %2 : tape le chiffre de %3 fois %4.</translation>
    </message>
    <message>
        <source>Row %1: carry %2 %3: type C.</source>
        <translation>Ligne %1 : retenue de %2 %3 : tape C.</translation>
    </message>
    <message>
        <source>Row %1: type the digit carried %2.</source>
        <translation>Ligne %1 : tape le chiffre de la retenue %2.</translation>
    </message>
    <message>
        <source>Row %1: type the last carry as the row&apos;s first digit.</source>
        <translation>Ligne %1 : tape la dernière retenue comme premier chiffre de la ligne.</translation>
    </message>
    <message>
        <source>Adding the rows, %1: a carry comes in: type C.</source>
        <translation>Addition des lignes, %1 : il y a une retenue : tape C.</translation>
    </message>
    <message>
        <source>Adding the rows: type the digit of the %1.</source>
        <translation>Addition des lignes : tape le chiffre de la %1.</translation>
    </message>
</context>
<context>
    <name>MultiplicationWindow</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Facteur 1</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Facteur 2</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>These choices are for everyone on this computer.</source>
        <translation>Ces choix sont pour tout le monde sur cet ordinateur.</translation>
    </message>
    <message>
        <source>These are %1&apos;s own choices.</source>
        <translation>Ce sont les choix de %1.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>PendulumModel</name>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondes</translation>
    </message>
</context>
<context>
    <name>PendulumParameters</name>
    <message>
        <source>Angle (deg)</source>
        <translation>Angle (degrés)</translation>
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
        <translation>Longueur (cm)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Longueur (po)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Frottement</translation>
    </message>
</context>
<context>
    <name>PendulumWindow</name>
    <message>
        <source>Pendulum</source>
        <translation>Pendule</translation>
    </message>
    <message>
        <source>Angle against time</source>
        <translation>Angle au fil du temps</translation>
    </message>
    <message>
        <source>Speed against angle</source>
        <translation>Vitesse selon l’angle</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Départ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Measured swing</source>
        <translation>Oscillation mesurée</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>&amp;Données...</translation>
    </message>
    <message>
        <source>Save the run&apos;s time, angle and speed for a spreadsheet</source>
        <translation>Enregistrer le temps, l’angle et la vitesse pour un tableur</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <source>Save the pendulum and its graphs as a picture</source>
        <translation>Enregistrer le pendule et ses courbes comme image</translation>
    </message>
    <message>
        <source>Swinging</source>
        <translation>Oscille</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Ready to start</source>
        <translation>Prêt à partir</translation>
    </message>
    <message>
        <source>Period: %1      Small swings, 2π√(L/g): %2      Largest angle: %3</source>
        <translation>Période : %1      Petites oscillations, 2π√(L/g) : %2      Angle max : %3</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>temps (s)</translation>
    </message>
    <message>
        <source>angle (degrees)</source>
        <translation>angle (degrés)</translation>
    </message>
    <message>
        <source>angular speed (degrees/s)</source>
        <translation>vitesse angulaire (degrés/s)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 degré</numerusform>
            <numerusform>%1 degrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n seconds, angle %2.</source>
        <translation>
            <numerusform>%1 : %n seconde, angle %2.</numerusform>
            <numerusform>%1 : %n secondes, angle %2.</numerusform>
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
        <translation>Qui travaille ?</translation>
    </message>
    <message>
        <source>&amp;Add a name</source>
        <translation>&amp;Ajouter un nom</translation>
    </message>
    <message>
        <source>&amp;Guest</source>
        <translation>&amp;Invité</translation>
    </message>
    <message>
        <source>G&amp;rown-ups</source>
        <translation>Ad&amp;ultes</translation>
    </message>
</context>
<context>
    <name>ProgressPicture</name>
    <message>
        <source>Full!</source>
        <translation>Plein !</translation>
    </message>
    <message>
        <source>My Stars</source>
        <translation>Mes étoiles</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>Bravo, %1 !</translation>
    </message>
    <message>
        <source>Hello, %1!</source>
        <translation>Bonjour, %1 !</translation>
    </message>
    <message>
        <source>Done this week: %1</source>
        <translation>Fait cette semaine : %1</translation>
    </message>
    <message>
        <source>A new week! Everything you finish puts a marble in a jar.</source>
        <translation>Nouvelle semaine ! Chaque chose finie met une bille dans un bocal.</translation>
    </message>
    <message>
        <source>Look at all your stars!</source>
        <translation>Regarde toutes tes étoiles !</translation>
    </message>
    <message>
        <source>Every marble is something you finished. Keep going!</source>
        <translation>Chaque bille est une chose que tu as finie. Continue !</translation>
    </message>
    <message>
        <source>Your jars</source>
        <translation>Tes bocaux</translation>
    </message>
    <message>
        <source>A marble for every thing you finish</source>
        <translation>Une bille pour chaque chose que tu finis</translation>
    </message>
    <message>
        <source>A star for every %1 right at the first try</source>
        <translation>Une étoile pour chaque fois %1 réussis du premier coup</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1: marbles %2, stars %3.</source>
        <translation>%1 : billes %2, étoiles %3.</translation>
    </message>
    <message>
        <source>The jar is full.</source>
        <translation>Le bocal est plein.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is a link to a file that is not there.</source>
        <translation>%1 est un lien vers un fichier qui n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Progress report: %1 (%2)</source>
        <translation>Rapport de progrès : %1 (%2)</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 rapport.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>rapport de la classe.pdf</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Rapport de progrès</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Du - au</translation>
    </message>
    <message>
        <source>&amp;Who:</source>
        <translation>&amp;Qui :</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Right at first try</source>
        <translation>Juste du premier coup</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Highest level or digits</source>
        <translation>Niveau ou chiffres le plus haut</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>Sur la période</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>The class, week by week: items (bars) and right at the first try (line)</source>
        <translation>La classe, semaine par semaine : exercices (barres) et justes du premier coup (ligne)</translation>
    </message>
    <message>
        <source>%1, week by week: items (bars) and right at the first try (line)</source>
        <translation>%1, semaine par semaine : exercices (barres) et justes du premier coup (ligne)</translation>
    </message>
    <message>
        <source>%1 (missed %2 of %3)</source>
        <translation>%1 (%2 manqués sur %3)</translation>
    </message>
    <message>
        <source>Flash cards missed most: %1</source>
        <translation>Cartes le plus souvent manquées : %1</translation>
    </message>
    <message>
        <source>%1 items.csv</source>
        <translation>%1 exercices.csv</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>classe.csv</translation>
    </message>
    <message>
        <source>The figures shown, as a table for a spreadsheet</source>
        <translation>Les chiffres affichés, en tableau pour un tableur</translation>
    </message>
    <message>
        <source>The report as pages to print or to keep</source>
        <translation>Le bilan en pages à imprimer ou à garder</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Semaine après semaine</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Toutes les activités</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Activité :</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>The report on paper, through the printer you choose</source>
        <translation>Le bilan sur papier, avec l’imprimante de votre choix</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The pages could not be started.</source>
        <translation>Les pages n’ont pas pu être commencées.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>Le bilan n’a pas pu être imprimé : %1</translation>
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
        <translation>Mettre en pause, ou continuer</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>É&amp;tape</translation>
    </message>
    <message>
        <source>One step of time while paused, the same at either speed</source>
        <translation>Un pas de temps pendant la pause, le même aux deux vitesses</translation>
    </message>
    <message>
        <source>Norma&amp;l</source>
        <translation>Norma&amp;l</translation>
    </message>
    <message>
        <source>Normal speed, or slow: a quarter of it</source>
        <translation>Vitesse normale, ou lente : un quart</translation>
    </message>
    <message>
        <source>Pl&amp;ay</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Lent</translation>
    </message>
</context>
<context>
    <name>SimulationSection</name>
    <message>
        <source>First class lever</source>
        <translation>Levier du premier genre</translation>
    </message>
    <message>
        <source>Second class lever</source>
        <translation>Levier du deuxième genre</translation>
    </message>
    <message>
        <source>Third class lever</source>
        <translation>Levier du troisième genre</translation>
    </message>
    <message>
        <source>Mass %1 g, length %2 cm, friction %3, start angle %4°</source>
        <translation>Masse %1 g, longueur %2 cm, frottement %3, angle de départ %4°</translation>
    </message>
    <message>
        <source>%1 cans, stick %2 cm, emptying %3 s, filling %4 s, friction %5</source>
        <translation>%1 pots, bâton %2 cm, vidange %3 s, remplissage %4 s, frottement %5</translation>
    </message>
    <message>
        <source>%1: fulcrum at %2, effort at %3, load of %4 at %5</source>
        <translation>%1 : point d’appui à %2, effort à %3, charge de %4 à %5</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>What was tried in the simulations</source>
        <translation>Ce qui a été essayé dans les simulations</translation>
    </message>
    <message>
        <source>Level %1: landed %2, crashed %3, stopped %4</source>
        <translation>Niveau %1 : posés %2, écrasés %3, arrêtés %4</translation>
    </message>
    <message>
        <source>Different boards: %1</source>
        <translation>Circuits différents : %1</translation>
    </message>
    <message>
        <source>%1 (runs: %2)</source>
        <translation>%1 (essais : %2)</translation>
    </message>
    <message>
        <source>Other settings: %1</source>
        <translation>Autres réglages : %1</translation>
    </message>
    <message>
        <source>What was tried</source>
        <translation>Ce qui a été essayé</translation>
    </message>
    <message>
        <source>%1, runs: %2: %3</source>
        <translation>%1, essais : %2 : %3</translation>
    </message>
</context>
<context>
    <name>SubtractionTutor</name>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1: type the digit of %2.</source>
        <translation>%1 : tape le chiffre de %2.</translation>
    </message>
    <message>
        <source>%1: type the digit of %2 minus %3.</source>
        <translation>%1 : tape le chiffre de %2 moins %3.</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3, borrow %4: type B.</source>
        <translation>%1 : %2 est plus petit que %3, emprunte %4 : tape B.</translation>
    </message>
    <message>
        <source>Borrowing in the %1: type the digit written above it.</source>
        <translation>Emprunt dans la %1 : tape le chiffre écrit au-dessus.</translation>
    </message>
</context>
<context>
    <name>SubtractionWindow</name>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation> Emprunter à la colonne suivante </translation>
    </message>
    <message>
        <source>Borrowing?</source>
        <translation>Avec emprunt ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>1er terme</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>2e terme</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Press %1</source>
        <translation>Tape %1</translation>
    </message>
    <message>
        <source>Carry</source>
        <translation>Retenue (C)</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Emprunt (B)</translation>
    </message>
    <message>
        <source>Form the subproducts by
multiplying the top number by
each digit of the bottom number.</source>
        <translation>Calcule les produits partiels :
multiplie le nombre du haut par
chaque chiffre du nombre du bas.</translation>
    </message>
    <message>
        <source>Sum the subproducts to find
the completed product.</source>
        <translation>Additionne les produits partiels
pour trouver le résultat.</translation>
    </message>
    <message>
        <source>    Click On</source>
        <translation>  Clique sur la</translation>
    </message>
    <message>
        <source>    Starting</source>
        <translation>  colonne où tu</translation>
    </message>
    <message>
        <source>     Column</source>
        <translation>  commences</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1. </translation>
    </message>
    <message>
        <source>-Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2. </translation>
    </message>
    <message>
        <source>-Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Step 3-</source>
        <translation>3. </translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Step 4-</source>
        <translation>4. </translation>
    </message>
    <message>
        <source>Digit Down</source>
        <translation>Abaisser (D)</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Reste (R)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source> 1&apos;s Column:</source>
        <translation> Unités :</translation>
    </message>
    <message>
        <source> 10&apos;s Column:</source>
        <translation> Dizaines :</translation>
    </message>
    <message>
        <source> 100&apos;s Column:</source>
        <translation> Centaines :</translation>
    </message>
    <message>
        <source> 1000&apos;s Column:</source>
        <translation> Milliers :</translation>
    </message>
    <message>
        <source> 10000&apos;s Column:</source>
        <translation> Diz. de mille :</translation>
    </message>
    <message>
        <source> 100000&apos;s Column:</source>
        <translation> Cent. de mille :</translation>
    </message>
    <message>
        <source> 1000000&apos;s Column:</source>
        <translation> Millions :</translation>
    </message>
</context>
<context>
    <name>TutorLogic</name>
    <message>
        <source>%1 is right.</source>
        <translation>%1, c’est juste.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>%1 is not right, try again.</source>
        <translation>%1, ce n’est pas juste, essaie encore.</translation>
    </message>
    <message>
        <source>Not right, try again.</source>
        <translation>Ce n’est pas juste, essaie encore.</translation>
    </message>
    <message>
        <source>Finished, well done!</source>
        <translation>Terminé, bravo !</translation>
    </message>
    <message>
        <source>Units column</source>
        <translation>Colonne des unités</translation>
    </message>
    <message>
        <source>units column</source>
        <translation>colonne des unités</translation>
    </message>
    <message>
        <source>to the units</source>
        <translation>aux unités</translation>
    </message>
    <message>
        <source>from the units</source>
        <translation>aux unités</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unités</translation>
    </message>
    <message>
        <source>Tens column</source>
        <translation>Colonne des dizaines</translation>
    </message>
    <message>
        <source>tens column</source>
        <translation>colonne des dizaines</translation>
    </message>
    <message>
        <source>to the tens</source>
        <translation>aux dizaines</translation>
    </message>
    <message>
        <source>from the tens</source>
        <translation>aux dizaines</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>dizaines</translation>
    </message>
    <message>
        <source>Hundreds column</source>
        <translation>Colonne des centaines</translation>
    </message>
    <message>
        <source>hundreds column</source>
        <translation>colonne des centaines</translation>
    </message>
    <message>
        <source>to the hundreds</source>
        <translation>aux centaines</translation>
    </message>
    <message>
        <source>from the hundreds</source>
        <translation>aux centaines</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centaines</translation>
    </message>
    <message>
        <source>Thousands column</source>
        <translation>Colonne des milliers</translation>
    </message>
    <message>
        <source>thousands column</source>
        <translation>colonne des milliers</translation>
    </message>
    <message>
        <source>to the thousands</source>
        <translation>aux milliers</translation>
    </message>
    <message>
        <source>from the thousands</source>
        <translation>aux milliers</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>milliers</translation>
    </message>
    <message>
        <source>Ten thousands column</source>
        <translation>Colonne des dizaines de mille</translation>
    </message>
    <message>
        <source>ten thousands column</source>
        <translation>colonne des dizaines de mille</translation>
    </message>
    <message>
        <source>to the ten thousands</source>
        <translation>aux dizaines de mille</translation>
    </message>
    <message>
        <source>from the ten thousands</source>
        <translation>aux dizaines de mille</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>dizaines de mille</translation>
    </message>
    <message>
        <source>Hundred thousands column</source>
        <translation>Colonne des centaines de mille</translation>
    </message>
    <message>
        <source>hundred thousands column</source>
        <translation>colonne des centaines de mille</translation>
    </message>
    <message>
        <source>to the hundred thousands</source>
        <translation>aux centaines de mille</translation>
    </message>
    <message>
        <source>from the hundred thousands</source>
        <translation>aux centaines de mille</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>centaines de mille</translation>
    </message>
    <message>
        <source>Millions column</source>
        <translation>Colonne des millions</translation>
    </message>
    <message>
        <source>millions column</source>
        <translation>colonne des millions</translation>
    </message>
    <message>
        <source>to the millions</source>
        <translation>aux millions</translation>
    </message>
    <message>
        <source>from the millions</source>
        <translation>aux millions</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millions</translation>
    </message>
    <message>
        <source>Ten millions column</source>
        <translation>Colonne des dizaines de millions</translation>
    </message>
    <message>
        <source>ten millions column</source>
        <translation>colonne des dizaines de millions</translation>
    </message>
    <message>
        <source>to the ten millions</source>
        <translation>aux dizaines de millions</translation>
    </message>
    <message>
        <source>from the ten millions</source>
        <translation>aux dizaines de millions</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>dizaines de millions</translation>
    </message>
    <message>
        <source>Hundred millions column</source>
        <translation>Colonne des centaines de millions</translation>
    </message>
    <message>
        <source>hundred millions column</source>
        <translation>colonne des centaines de millions</translation>
    </message>
    <message>
        <source>to the hundred millions</source>
        <translation>aux centaines de millions</translation>
    </message>
    <message>
        <source>from the hundred millions</source>
        <translation>aux centaines de millions</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>centaines de millions</translation>
    </message>
    <message>
        <source>Billions column</source>
        <translation>Colonne des milliards</translation>
    </message>
    <message>
        <source>billions column</source>
        <translation>colonne des milliards</translation>
    </message>
    <message>
        <source>to the billions</source>
        <translation>aux milliards</translation>
    </message>
    <message>
        <source>from the billions</source>
        <translation>aux milliards</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>milliards</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>to column %1</source>
        <translation>à la colonne %1</translation>
    </message>
    <message>
        <source>from column %1</source>
        <translation>à la colonne %1</translation>
    </message>
    <message>
        <source>Type the next digit of the answer.</source>
        <translation>Tape le chiffre suivant du résultat.</translation>
    </message>
    <message>
        <source>Carry: type C.</source>
        <translation>Retenue : tape C.</translation>
    </message>
    <message>
        <source>Borrow: type B.</source>
        <translation>Emprunt : tape B.</translation>
    </message>
    <message>
        <source>Digit Down: type D.</source>
        <translation>Abaisser : tape D.</translation>
    </message>
    <message>
        <source>Remainder: type R.</source>
        <translation>Reste : tape R.</translation>
    </message>
    <message>
        <source>Type %1.</source>
        <translation>Tape %1.</translation>
    </message>
    <message>
        <source>Type the digit that goes with the letter.</source>
        <translation>Tape le chiffre qui va avec la lettre.</translation>
    </message>
    <message>
        <source>Choose the options, then Solve Problem.</source>
        <translation>Choisis les options, puis « Calculer ».</translation>
    </message>
    <message>
        <source>Next Problem, or Exit.</source>
        <translation>« Calcul suivant » ou « Sortir ».</translation>
    </message>
</context>
<context>
    <name>TutorWindow</name>
    <message>
        <source>%1 work</source>
        <translation>%1 : le calcul</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>Calcul &amp;suivant</translation>
    </message>
    <message>
        <source>Problem Mode</source>
        <translation>Qui choisit le calcul ?</translation>
    </message>
    <message>
        <source>You Input Problem</source>
        <translation>Tu l’écris toi-même</translation>
    </message>
    <message>
        <source>Computer Selects Problem</source>
        <translation>L’ordinateur choisit</translation>
    </message>
    <message>
        <source>Number of Digits?</source>
        <translation>Combien de chiffres ?</translation>
    </message>
    <message>
        <source>Input Problem</source>
        <translation>Ton calcul</translation>
    </message>
    <message>
        <source>&amp;Solve Problem</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation> Aide au calcul </translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation> Aide du programme </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Arrêter </translation>
    </message>
    <message>
        <source>Re-Enter Problem</source>
        <translation>Écris un autre calcul</translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation> Retenue dans la colonne suivante </translation>
    </message>
    <message>
        <source>Not enough non-blank addends.</source>
        <translation>Il faut au moins deux nombres à additionner.</translation>
    </message>
    <message>
        <source>You need two numbers.</source>
        <translation>Il te faut deux nombres.</translation>
    </message>
    <message>
        <source>You didn&apos;t enter two numbers.</source>
        <translation>Tu n’as pas écrit deux nombres.</translation>
    </message>
    <message>
        <source>Quotient will have more than 4 digits - won&apos;t fit on the screen!</source>
        <translation>Le quotient aurait plus de 4 chiffres : il ne tiendrait pas sur l’écran !</translation>
    </message>
    <message>
        <source>You can&apos;t divide by 0. Please enter a divisor that is not 0.</source>
        <translation>On ne peut pas diviser par 0. Écris un diviseur qui n’est pas 0.</translation>
    </message>
</context>
<context>
    <name>WheelParameterRows</name>
    <message>
        <source>N Cans</source>
        <translation>Nombre de pots</translation>
    </message>
    <message>
        <source>L Stick</source>
        <translation>Longueur bâton</translation>
    </message>
    <message>
        <source>M Stick</source>
        <translation>Masse bâton</translation>
    </message>
    <message>
        <source>D Can</source>
        <translation>Largeur pot</translation>
    </message>
    <message>
        <source>H Can</source>
        <translation>Hauteur pot</translation>
    </message>
    <message>
        <source>M Can</source>
        <translation>Masse pot</translation>
    </message>
    <message>
        <source>T Empty (s)</source>
        <translation>Vidange (s)</translation>
    </message>
    <message>
        <source>T Fill (s)</source>
        <translation>Remplissage (s)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Frottement</translation>
    </message>
    <message>
        <source>%1 (cm)</source>
        <translation>%1 (cm)</translation>
    </message>
    <message>
        <source>%1 (in)</source>
        <translation>%1 (po)</translation>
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
        <translation>Réglages de la roue</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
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
        <translation>L’eau qui arrive</translation>
    </message>
    <message>
        <source>Water wheel</source>
        <translation>Roue à eau</translation>
    </message>
    <message>
        <source>Speed chart</source>
        <translation>Graphique de la vitesse</translation>
    </message>
    <message>
        <source>Height chart</source>
        <translation>Graphique de la hauteur</translation>
    </message>
    <message>
        <source>Level chart</source>
        <translation>Graphique du niveau</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>HAUTEUR</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Départ</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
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
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>&amp;Données...</translation>
    </message>
    <message>
        <source>Save the wheel&apos;s speed, the cans&apos; levels and the flow for a spreadsheet</source>
        <translation>Enregistrer la vitesse de la roue, le niveau des pots et le débit pour un tableur</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <source>Save the wheel and its charts as a picture</source>
        <translation>Enregistrer la roue et ses courbes comme image</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>temps (s)</translation>
    </message>
    <message>
        <source>speed (degrees/s)</source>
        <translation>vitesse (degrés/s)</translation>
    </message>
    <message>
        <source>level of can %1 (cm)</source>
        <translation>niveau du pot %1 (cm)</translation>
    </message>
    <message>
        <source>flow (g/s)</source>
        <translation>débit (g/s)</translation>
    </message>
    <message>
        <source>The wheel stands still.</source>
        <translation>La roue est arrêtée.</translation>
    </message>
    <message>
        <source>The wheel is at rest.</source>
        <translation>La roue est au repos.</translation>
    </message>
    <message>
        <source>%1 Flow %2.</source>
        <translation>%1 Débit %2.</translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns one way at %n degrees a second.</source>
        <translation>
            <numerusform>La roue tourne dans un sens à %n degré par seconde.</numerusform>
            <numerusform>La roue tourne dans un sens à %n degrés par seconde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns back at %n degrees a second.</source>
        <translation>
            <numerusform>La roue tourne en arrière à %n degré par seconde.</numerusform>
            <numerusform>La roue tourne en arrière à %n degrés par seconde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkStore</name>
    <message>
        <source>A name is one line of letters, without special keys.</source>
        <translation>Un nom est une ligne de lettres, sans touches spéciales.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Tape un nom, s’il te plaît.</translation>
    </message>
    <message>
        <source>A name can have at most %1 letters.</source>
        <translation>Un nom a au plus %1 lettres.</translation>
    </message>
    <message>
        <source>The name %1 is already used.</source>
        <translation>Le nom %1 est déjà pris.</translation>
    </message>
    <message>
        <source>The name could not be saved: %1</source>
        <translation>Le nom n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The children&apos;s record</source>
        <translation>Le suivi des enfants</translation>
    </message>
    <message>
        <source>The children&apos;s record cannot be made in this folder.</source>
        <translation>Le suivi des enfants ne peut pas être créé dans ce dossier.</translation>
    </message>
    <message>
        <source>this user may not use the file</source>
        <translation>cet utilisateur n’a pas le droit d’utiliser le fichier</translation>
    </message>
    <message>
        <source>another copy of the program is using the record</source>
        <translation>le programme est ouvert une deuxième fois et utilise le suivi</translation>
    </message>
    <message>
        <source>the file may only be read</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>le disque n’a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est abîmé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>le fichier n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>not a database</source>
        <translation>ce n’est pas une base de données</translation>
    </message>
    <message>
        <source>made by a newer program (version %1)</source>
        <translation>créé par une version plus récente du programme (version %1)</translation>
    </message>
    <message>
        <source>not a Quorvil record</source>
        <translation>ce n’est pas un suivi Quorvil</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est incomplet</translation>
    </message>
    <message>
        <source>could not move %1 aside</source>
        <translation>%1 n’a pas pu être mis de côté</translation>
    </message>
</context>
</TS>
