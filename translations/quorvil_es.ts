<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Activity</name>
    <message>
        <source>Addition Tutor</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Subtraction Tutor</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Multiplication Tutor</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Division Tutor</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Flash Card Math</source>
        <translation>Cálculo rápido</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Circuitos</translation>
    </message>
    <message>
        <source>Levers</source>
        <translation>Palancas</translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation>Aterrizaje lunar</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Péndulo</translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation>Rueda de agua</translation>
    </message>
</context>
<context>
    <name>AdditionTutor</name>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>the carried %1</source>
        <translation>%1 de llevada</translation>
    </message>
    <message>
        <source>%1 plus the carried %2</source>
        <translation>%1 más %2 de llevada</translation>
    </message>
    <message>
        <source>%1: type the digit of %2.</source>
        <translation>%1: escribe la cifra de %2.</translation>
    </message>
    <message>
        <source>Carry %1 %2: type C.</source>
        <translation>Llevas %1 %2: escribe C.</translation>
    </message>
    <message>
        <source>Type the digit carried %1.</source>
        <translation>Escribe la cifra que llevas %1.</translation>
    </message>
    <message>
        <source>%1: type the carried %2.</source>
        <translation>%1: escribe el %2 que llevas.</translation>
    </message>
</context>
<context>
    <name>AdditionWindow</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>How Many Numbers?</source>
        <translation>¿Cuántos números?</translation>
    </message>
    <message>
        <source>Enter up to 6 non-blank addends:</source>
        <translation>Escribe hasta 6 números:</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>This file is too large to be a circuit board.</source>
        <translation>Este archivo es demasiado grande para un tablero.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>%1: the board has only nine places.</source>
        <translation>%1: el tablero solo tiene nueve sitios.</translation>
    </message>
    <message>
        <source>The board is cut short: place %1 is missing.</source>
        <translation>El tablero está incompleto: falta el sitio %1.</translation>
    </message>
    <message>
        <source>One lamp</source>
        <translation>Una bombilla</translation>
    </message>
    <message>
        <source>Two lamps in series</source>
        <translation>Dos bombillas en serie</translation>
    </message>
    <message>
        <source>Two lamps in parallel</source>
        <translation>Dos bombillas en paralelo</translation>
    </message>
    <message>
        <source>A switch for one of two lamps</source>
        <translation>Un interruptor para una de dos bombillas</translation>
    </message>
    <message>
        <source>A short circuit</source>
        <translation>Un cortocircuito</translation>
    </message>
    <message>
        <source>This file is not a Quorvil circuit board: it does not begin with &quot;%1&quot;.</source>
        <translation>Este archivo no es un tablero de Quorvil: no empieza por «%1».</translation>
    </message>
    <message>
        <source>%1 should give place %2 and what stands there, as in &quot;%2 lamp&quot;; it reads &quot;%3&quot;.</source>
        <translation>%1 debería dar el sitio %2 y lo que hay en él, como «%2 lamp»; pone «%3».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an element of the board (battery, battery-reversed, lamp, switch, wire or empty).</source>
        <translation>%1: «%2» no es una pieza del tablero (battery, battery-reversed, lamp, switch, wire o empty).</translation>
    </message>
    <message>
        <source>This file is not a Quorvil circuit board: it is empty.</source>
        <translation>Este archivo no es un tablero de Quorvil: está vacío.</translation>
    </message>
    <message numerus="yes">
        <source>The board has %n batteries; it takes at most %1.</source>
        <translation>
            <numerusform>El tablero tiene %n pila; caben como mucho %1.</numerusform>
            <numerusform>El tablero tiene %n pilas; caben como mucho %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n lamps; it takes at most %1.</source>
        <translation>
            <numerusform>El tablero tiene %n bombilla; caben como mucho %1.</numerusform>
            <numerusform>El tablero tiene %n bombillas; caben como mucho %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n switches; it takes at most %1.</source>
        <translation>
            <numerusform>El tablero tiene %n interruptor; caben como mucho %1.</numerusform>
            <numerusform>El tablero tiene %n interruptores; caben como mucho %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChildBadge</name>
    <message>
        <source>Your work cannot be saved just now.</source>
        <translation>Ahora no se puede guardar tu trabajo.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Nombres...</translation>
    </message>
    <message>
        <source>My Stars</source>
        <translation>Mis estrellas</translation>
    </message>
</context>
<context>
    <name>ChildSession</name>
    <message>
        <source>The children&apos;s record could not be read (%1). It was put aside as %2, and a new, empty record was started.</source>
        <translation>No se pudo leer el registro de los niños (%1). Se ha guardado aparte como %2 y se ha empezado un registro nuevo y vacío.</translation>
    </message>
    <message>
        <source>The children&apos;s record %1 could not be opened (%2). Everyone works as a guest for now.</source>
        <translation>No se pudo abrir el registro de los niños %1 (%2). De momento todos trabajan como invitados.</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Circuit board</source>
        <translation>Tablero del circuito</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pila</translation>
    </message>
    <message>
        <source>Battery, turned round</source>
        <translation>Pila, dada la vuelta</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Bombilla</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Simulate Circuit</source>
        <translation>&amp;Probar el circuito</translation>
    </message>
    <message>
        <source>&amp;Clear Circuit</source>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>Click Lamp to Burn Out/Repair
Click Switch to Open/Close</source>
        <translation>Pulsa la bombilla: fundir/arreglar
Pulsa el interruptor: abrir/cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Short Circuit!</source>
        <translation>¡Cortocircuito!</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Clear Circuit</source>
        <translation>Borrar el circuito</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire circuit?</source>
        <translation>¿Seguro que quieres borrar todo el circuito?</translation>
    </message>
    <message>
        <source>Save &amp;board...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save this board in a file</source>
        <translation>Guardar este tablero en un archivo</translation>
    </message>
    <message>
        <source>&amp;Open board...</source>
        <translation>&amp;Abrir tablero...</translation>
    </message>
    <message>
        <source>Build a board saved in a file</source>
        <translation>Montar un tablero guardado en un archivo</translation>
    </message>
    <message>
        <source>&amp;Ready:</source>
        <translation>&amp;Listos:</translation>
    </message>
    <message>
        <source>A ready board...</source>
        <translation>Un tablero listo...</translation>
    </message>
    <message>
        <source>Ready boards</source>
        <translation>Tableros listos</translation>
    </message>
    <message>
        <source>Start from a ready board (Alt+R)</source>
        <translation>Empezar con un tablero listo (Alt+L)</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Medidor</translation>
    </message>
    <message>
        <source>While simulating: the current through the lamp under the mouse</source>
        <translation>Durante la prueba: la corriente por la bombilla bajo el ratón</translation>
    </message>
    <message>
        <source>Lamp at place %1: %2</source>
        <translation>Bombilla en el sitio %1: %2</translation>
    </message>
    <message>
        <source>Overloaded: the %1 at place %2</source>
        <translation>Sobrecargado: %1 en el sitio %2</translation>
    </message>
    <message>
        <source>Point at a lamp to read its current</source>
        <translation>Señala una bombilla: su corriente</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Guardar tablero</translation>
    </message>
    <message>
        <source>circuit board.txt</source>
        <translation>tablero de circuito.txt</translation>
    </message>
    <message>
        <source>Circuit boards (*.txt)</source>
        <translation>Tableros de circuito (*.txt)</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Abrir tablero</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2
The board stays as it was.</source>
        <translation>No se ha podido abrir %1:
%2
El tablero se queda como estaba.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>battery, turned round</source>
        <translation>pila, dada la vuelta</translation>
    </message>
    <message>
        <source>battery</source>
        <translation>pila</translation>
    </message>
    <message>
        <source>lamp, burnt out</source>
        <translation>bombilla, fundida</translation>
    </message>
    <message>
        <source>lamp, lit</source>
        <translation>bombilla, encendida</translation>
    </message>
    <message>
        <source>lamp</source>
        <translation>bombilla</translation>
    </message>
    <message>
        <source>switch, closed</source>
        <translation>interruptor, cerrado</translation>
    </message>
    <message>
        <source>switch, open</source>
        <translation>interruptor, abierto</translation>
    </message>
    <message>
        <source>wire</source>
        <translation>cable</translation>
    </message>
    <message>
        <source>%1, current flows</source>
        <translation>%1, pasa corriente</translation>
    </message>
    <message>
        <source>place %1 (on a post): %2</source>
        <translation>sitio %1 (en un poste): %2</translation>
    </message>
    <message>
        <source>place %1 (on the rail): %2</source>
        <translation>sitio %1 (en la barra): %2</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor en el %1.</translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>El tablero está vacío.</translation>
    </message>
    <message>
        <source>Board: %1.</source>
        <translation>Tablero: %1.</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <translation>poste %1: %2</translation>
    </message>
    <message>
        <source>Voltages: %1.</source>
        <translation>Voltajes: %1.</translation>
    </message>
</context>
<context>
    <name>DivisionTutor</name>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 dividido entre %2</translation>
    </message>
    <message>
        <source>Choose the place of the answer&apos;s first digit: the Left and Right arrows, then Enter.</source>
        <translation>Elige el sitio de la primera cifra del resultado: las flechas izquierda y derecha, luego Intro.</translation>
    </message>
    <message>
        <source>Divide: type the next digit of the answer.</source>
        <translation>Dividir: escribe la siguiente cifra del resultado.</translation>
    </message>
    <message>
        <source>Multiply the answer&apos;s digit by %1: type the next digit of the product, units first.</source>
        <translation>Multiplica la cifra del resultado por %1: escribe la siguiente cifra del producto, empezando por las unidades.</translation>
    </message>
    <message>
        <source>Multiply: the product carries. %1</source>
        <translation>Multiplicar: hay una llevada. %1</translation>
    </message>
    <message>
        <source>Subtract: type the next digit of the difference, units first.</source>
        <translation>Restar: escribe la siguiente cifra de la resta, empezando por las unidades.</translation>
    </message>
    <message>
        <source>Subtract: borrow: type B.</source>
        <translation>Restar: pide prestado: escribe B.</translation>
    </message>
    <message>
        <source>Bring the next digit down: type D.</source>
        <translation>Baja la siguiente cifra: escribe D.</translation>
    </message>
    <message>
        <source>The remainder. %1</source>
        <translation>El resto. %1</translation>
    </message>
</context>
<context>
    <name>DivisionWindow</name>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Remainders?</source>
        <translation>¿Con resto?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividendo</translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation> Ayuda para resolver </translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation> Ayuda del programa </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Parar </translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation> Llevar a la columna siguiente </translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation> Pedir prestado a la columna siguiente </translation>
    </message>
    <message>
        <source> Bring Digit Down </source>
        <translation> Bajar la cifra </translation>
    </message>
    <message>
        <source> Enter Remainder </source>
        <translation> Escribir el resto </translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>Addition</source>
        <translation>sumas</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>restas</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>multiplicaciones</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>divisiones</translation>
    </message>
    <message>
        <source>That&apos;s Excellent!!</source>
        <translation>¡¡Excelente!!</translation>
    </message>
    <message>
        <source>You should move on to: %1, Level %2</source>
        <translation>Pasa a: %1, nivel %2</translation>
    </message>
    <message>
        <source>That&apos;s Good.</source>
        <translation>Está bien.</translation>
    </message>
    <message>
        <source>Keep trying until you score an excellent.</source>
        <translation>Sigue practicando hasta sacar un excelente.</translation>
    </message>
    <message>
        <source>That&apos;s Fair.</source>
        <translation>No está mal.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>Next time, try: %1, Level %2</source>
        <translation>La próxima vez, prueba: %1, nivel %2</translation>
    </message>
</context>
<context>
    <name>EvaluationWindow</name>
    <message>
        <source>Your Evaluation</source>
        <translation>Tu resultado</translation>
    </message>
    <message>
        <source>Your final score was:</source>
        <translation>Tu puntuación final:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Practise:</source>
        <translation>Practica:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>FlashDrill</name>
    <message>
        <source>Problem %1:</source>
        <translation>Cuenta %1:</translation>
    </message>
</context>
<context>
    <name>FlashWindow</name>
    <message>
        <source>Flash card</source>
        <translation>Tarjeta de cálculo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Problem Type</source>
        <translation>Tipo de cuenta</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>(1-Easy, 6-Hard)</source>
        <translation>(1 fácil, 6 difícil)</translation>
    </message>
    <message>
        <source>Timer On?</source>
        <translation>¿Con reloj?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>&amp;Solve Problems</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Choose the problems and the level, then Solve Problems.</source>
        <translation>Elige las cuentas y el nivel, y luego «Empezar».</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 %2 Points for this problem: %3. Score %4 percent.</source>
        <translation>%1 %2 Puntos de esta cuenta: %3. Nota %4 por ciento.</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Progress &amp;report...</source>
        <translation>&amp;Informe de progreso...</translation>
    </message>
    <message>
        <source>Grown-up PIN</source>
        <translation>PIN de adultos</translation>
    </message>
    <message>
        <source>A PIN of 4 to 12 digits or letters, for grown-ups only:</source>
        <translation>Un PIN de 4 a 12 cifras o letras, solo para adultos:</translation>
    </message>
    <message>
        <source>A PIN has 4 to 12 digits or letters.</source>
        <translation>Un PIN tiene de 4 a 12 cifras o letras.</translation>
    </message>
    <message>
        <source>The same PIN once more:</source>
        <translation>El mismo PIN otra vez:</translation>
    </message>
    <message>
        <source>The two PINs were not the same. Nothing changed.</source>
        <translation>Los dos PIN no eran iguales. No ha cambiado nada.</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Para adultos</translation>
    </message>
    <message>
        <source>Grown-up PIN:</source>
        <translation>PIN de adultos:</translation>
    </message>
    <message>
        <source>That PIN is not right.</source>
        <translation>Ese PIN no es correcto.</translation>
    </message>
    <message>
        <source>&amp;Nickname (no full names):</source>
        <translation>&amp;Apodo (sin nombre completo):</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Dibujo:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Add a name</source>
        <translation>Añadir un nombre</translation>
    </message>
    <message>
        <source>Names cannot be added: the children&apos;s record cannot be written in this folder.</source>
        <translation>No se pueden añadir nombres: el registro de los niños no se puede escribir en esta carpeta.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>&amp;Add a name...</source>
        <translation>&amp;Añadir un nombre...</translation>
    </message>
    <message>
        <source>&amp;Name and picture...</source>
        <translation>&amp;Nombre y dibujo...</translation>
    </message>
    <message>
        <source>C&amp;lear the record...</source>
        <translation>&amp;Borrar el registro...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <source>Set a &amp;PIN...</source>
        <translation>Poner un &amp;PIN...</translation>
    </message>
    <message>
        <source>No PIN</source>
        <translation>Sin PIN</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1  (1 item)</source>
        <translation>%1  (1 elemento)</translation>
    </message>
    <message>
        <source>%1  (%2 items)</source>
        <translation>%1  (%2 elementos)</translation>
    </message>
    <message>
        <source>Change the &amp;PIN...</source>
        <translation>Cambiar el &amp;PIN...</translation>
    </message>
    <message>
        <source>The record is kept in %1 on this computer only. The PIN keeps children from changing these by accident; it does not protect the record from someone who controls the computer.</source>
        <translation>El registro se guarda en %1, solo en este ordenador. El PIN evita que los niños cambien esto sin querer; no protege el registro de quien controla el ordenador.</translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation>Nombre y dibujo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1, with their choices and their whole record? This cannot be undone.</source>
        <translation>¿Quitar a %1, con sus opciones y todo su registro? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear the record</source>
        <translation>Borrar el registro</translation>
    </message>
    <message>
        <source>Clear everything %1 has worked? Their name and choices stay. This cannot be undone.</source>
        <translation>¿Borrar todo lo que ha trabajado %1? Su nombre y sus opciones se quedan. No se puede deshacer.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>No se ha podido guardar el PIN.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvil Help</source>
        <translation>Ayuda de Quorvil</translation>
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
        <translation>Valor (m)</translation>
    </message>
    <message>
        <source>Value (ft)</source>
        <translation>Valor (ft)</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Veloc. (m/s)</translation>
    </message>
    <message>
        <source>Speed (ft/s)</source>
        <translation>Veloc. (ft/s)</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Encima</translation>
    </message>
</context>
<context>
    <name>LanderWindow</name>
    <message>
        <source>Moon lander: press I for altitude, speed and fuel</source>
        <translation>Nave lunar: pulsa I para la altura, la velocidad y el combustible</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto-Pilot</source>
        <translation>Piloto automático</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Aprendiz</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Auto-Pilot Level</source>
        <translation>Nivel piloto automático</translation>
    </message>
    <message>
        <source>Beginner Level</source>
        <translation>Nivel principiante</translation>
    </message>
    <message>
        <source>Novice Level</source>
        <translation>Nivel aprendiz</translation>
    </message>
    <message>
        <source>Junior Level</source>
        <translation>Nivel avanzado</translation>
    </message>
    <message>
        <source>Senior Level</source>
        <translation>Nivel experto</translation>
    </message>
    <message>
        <source>Advanced Level</source>
        <translation>Nivel maestro</translation>
    </message>
    <message>
        <source>Crash!!</source>
        <translation>¡¡Choque!!</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Trajectory to Pad</source>
        <translation>Trayectoria a la base</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Depósito:</translation>
    </message>
    <message>
        <source>Thrusters:</source>
        <translation>Motores:</translation>
    </message>
    <message>
        <source>Left thruster: pushes to the right</source>
        <translation>Motor izquierdo: empuja a la derecha</translation>
    </message>
    <message>
        <source>Up thruster: slows the fall</source>
        <translation>Motor de abajo: frena la caída</translation>
    </message>
    <message>
        <source>Right thruster: pushes to the left</source>
        <translation>Motor derecho: empuja a la izquierda</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Left thruster</source>
        <translation>Motor izquierdo</translation>
    </message>
    <message>
        <source>Up thruster</source>
        <translation>Motor de abajo</translation>
    </message>
    <message>
        <source>Right thruster</source>
        <translation>Motor derecho</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>Guardar &amp;datos</translation>
    </message>
    <message>
        <source>Save the flight&apos;s altitude, speeds, fuel and thrust for a spreadsheet</source>
        <translation>Guardar la altura, las velocidades, el combustible y el empuje del vuelo para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>Guardar &amp;imagen</translation>
    </message>
    <message>
        <source>Save the flight&apos;s picture</source>
        <translation>Guardar la imagen del vuelo</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>tiempo (s)</translation>
    </message>
    <message>
        <source>altitude (m)</source>
        <translation>altura (m)</translation>
    </message>
    <message>
        <source>descent speed (m/s)</source>
        <translation>velocidad de bajada (m/s)</translation>
    </message>
    <message>
        <source>lateral speed (m/s)</source>
        <translation>velocidad de lado (m/s)</translation>
    </message>
    <message>
        <source>fuel (units)</source>
        <translation>depósito (unidades)</translation>
    </message>
    <message>
        <source>up thrust (1 fired)</source>
        <translation>motor de abajo (1 encendido)</translation>
    </message>
    <message>
        <source>side thrust (1 fired)</source>
        <translation>motor de lado (1 encendido)</translation>
    </message>
    <message>
        <source>Time %1. Altitude %2 metres. Descent speed %3, sideways speed %4 metres a second. Position %5. Fuel %6 percent.</source>
        <translation>Tiempo %1. Altura %2 metros. Velocidad de bajada %3, velocidad de lado %4 metros por segundo. Posición %5. Depósito al %6 por ciento.</translation>
    </message>
    <message>
        <source>Time %1. Altitude %2 feet. Descent speed %3, sideways speed %4 feet a second. Position %5. Fuel %6 percent.</source>
        <translation>Tiempo %1. Altura %2 pies. Velocidad de bajada %3, velocidad de lado %4 pies por segundo. Posición %5. Depósito al %6 por ciento.</translation>
    </message>
    <message>
        <source>Crashed! %1</source>
        <translation>¡Choque! %1</translation>
    </message>
    <message>
        <source>Landed safely. %1</source>
        <translation>Has aterrizado bien. %1</translation>
    </message>
</context>
<context>
    <name>LeverLessons</name>
    <message>
        <source>Effort</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Palanca</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>D fuerza</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>D carga</translation>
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
        <translation>Las palancas son máquinas sencillas
que te ayudan a trabajar. Al hacer
fuerza, la palanca gira sobre un
punto de apoyo y mueve una carga.
Si la fuerza es menor que la carga,
tienes una &quot;ventaja mecánica&quot;.
Cuanto más lejos del punto de apoyo
se hace la fuerza, mayor es la
ventaja.</translation>
    </message>
    <message>
        <source>If we call the distance from the  
effort to the fulcrum D Effort and
the distance from the load to the 
fulcrum D Load, we find a lever is
balanced when:</source>
        <translation>Si llamamos D fuerza a la distancia
de la fuerza al punto de apoyo, y
D carga a la distancia de la carga
al punto de apoyo, la palanca está
en equilibrio cuando:</translation>
    </message>
    <message>
        <source>If this is equal to 1, there is no  
advantage (Effort=Load), if greater 
than 1, an advantage (Effort&lt;Load), 
and if less than 1, we call it a    
disadvantage (Effort&gt;Load).</source>
        <translation>Si es igual a 1, no hay ventaja
(Fuerza=Carga). Si es mayor que 1,
hay ventaja (Fuerza&lt;Carga). Y si es
menor que 1, es una desventaja
(Fuerza&gt;Carga).</translation>
    </message>
    <message>
        <source>There are three classes of levers
(first, second, third), depending on
location of the effort, fulcrum, and
load. Study the terms above and then
continue to see each lever class. In
each example and throughout this
program, the lever is 10 units long.</source>
        <translation>Hay tres tipos de palancas (primer,
segundo y tercer grado), según dónde
estén la fuerza, el punto de apoyo y
la carga. Aprende las palabras de
arriba y sigue para ver cada tipo.
En todos los ejemplos y en todo el
programa, la palanca mide 10
unidades.</translation>
    </message>
    <message>
        <source>1st Class Lever: </source>
        <translation>1.er grado: </translation>
    </message>
    <message>
        <source>fulcrum between the</source>
        <translation>el apoyo está entre</translation>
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
        <translation>la fuerza y la carga. Si la carga y
la fuerza están a la misma distancia
del apoyo, no hay ventaja mecánica.
Si haces la fuerza más lejos del
apoyo, o acercas la carga, consigues
ventaja. Los alicates, las tijeras,
el balancín y la palanqueta son
palancas de primer grado.</translation>
    </message>
    <message>
        <source>2nd Class Lever: </source>
        <translation>2.º grado: </translation>
    </message>
    <message>
        <source>load between the</source>
        <translation>la carga está entre</translation>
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
        <translation>la fuerza y el apoyo. Aunque carga,
apoyo y fuerza están igual de
separados, la fuerza está el doble
de lejos del apoyo que la carga, y
eso da una ventaja mecánica de 2.
El cascanueces, la carretilla y el
abrebotellas son palancas de
segundo grado.</translation>
    </message>
    <message>
        <source>3rd Class Lever: </source>
        <translation>3.er grado: </translation>
    </message>
    <message>
        <source>effort between the</source>
        <translation>la fuerza está entre</translation>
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
        <translation>la carga y el apoyo. Otra vez carga,
fuerza y apoyo están igual de
separados, pero ahora la fuerza está
a la mitad de distancia del apoyo
que la carga: es una desventaja.
Sirve para agarrar con cuidado. Tu
antebrazo, las pinzas y las tenazas
son palancas de tercer grado.</translation>
    </message>
    <message>
        <source>Fulcrum</source>
        <translation>Punto de apoyo</translation>
    </message>
    <message>
        <source> Effort x D Effort = Load x D Load</source>
        <translation> Fuerza x D fuerza = Carga x D carga</translation>
    </message>
    <message>
        <source>Mechanical advantage is defined as:</source>
        <translation>La ventaja mecánica se calcula así:</translation>
    </message>
    <message>
        <source>         D Effort / D Load</source>
        <translation>         D fuerza : D carga</translation>
    </message>
</context>
<context>
    <name>LeverWindow</name>
    <message>
        <source>Lever</source>
        <translation>Palanca</translation>
    </message>
    <message>
        <source> Next Screen </source>
        <translation> Página siguiente </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Ayuda </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Parar </translation>
    </message>
    <message>
        <source>Levers Topics</source>
        <translation>Palancas</translation>
    </message>
    <message>
        <source>Learn About Levers</source>
        <translation>Aprende las palancas</translation>
    </message>
    <message>
        <source>Work With Levers</source>
        <translation>Prueba las palancas</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>D fuerza</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>D carga</translation>
    </message>
    <message>
        <source>Change Load</source>
        <translation>Cambiar la carga</translation>
    </message>
    <message>
        <source>Move Effort</source>
        <translation>Mover la fuerza</translation>
    </message>
    <message>
        <source>Move Load</source>
        <translation>Mover la carga</translation>
    </message>
    <message>
        <source>Move Fulcrum</source>
        <translation>Mover el apoyo</translation>
    </message>
    <message>
        <source>Apply Effort</source>
        <translation>Hacer fuerza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Cambiar valores</translation>
    </message>
    <message>
        <source>1st Class Lever</source>
        <translation>Primer grado</translation>
    </message>
    <message>
        <source>2nd Class Lever</source>
        <translation>Segundo grado</translation>
    </message>
    <message>
        <source>3rd Class Lever</source>
        <translation>Tercer grado</translation>
    </message>
    <message>
        <source>Moments about the fulcrum</source>
        <translation>Momentos respecto al punto de apoyo</translation>
    </message>
    <message>
        <source>What tips the lever: each force times its distance from the fulcrum</source>
        <translation>Lo que inclina la palanca: cada fuerza por su distancia al punto de apoyo</translation>
    </message>
    <message>
        <source>Moments: effort %1  |  load %2</source>
        <translation>Momentos: fuerza %1  |  carga %2</translation>
    </message>
    <message>
        <source>left of it</source>
        <translation>a su izquierda</translation>
    </message>
    <message>
        <source>right of it</source>
        <translation>a su derecha</translation>
    </message>
    <message>
        <source>The lever is level.</source>
        <translation>La palanca está horizontal.</translation>
    </message>
    <message>
        <source>The lever tips down on the right.</source>
        <translation>La palanca baja por la derecha.</translation>
    </message>
    <message>
        <source>The lever tips down on the left.</source>
        <translation>La palanca baja por la izquierda.</translation>
    </message>
    <message>
        <source>%1. Fulcrum at %L2; effort %L3 %4, %5; load %L6 %7, weight %L8. %9</source>
        <translation>%1. Punto de apoyo en %L2; fuerza %L3 %4, %5; carga %L6 %7, peso %L8. %9</translation>
    </message>
    <message>
        <source>no effort</source>
        <translation>sin fuerza</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>fuerza %1</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Your choices could not be saved to %1.

%2</source>
        <translation>No se han podido guardar tus opciones en %1.

%2</translation>
    </message>
    <message>
        <source>Colours as Designed</source>
        <translation>Colores originales</translation>
    </message>
    <message>
        <source>Colours for Colour-Blind Eyes</source>
        <translation>Colores para daltónicos</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Letra más grande</translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <translation>Menos movimiento</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, for colours, larger text and reduced motion.</source>
        <translation>Clic derecho o tecla Menú: colores, letra más grande y menos movimiento.</translation>
    </message>
    <message>
        <source>Your choice could not be saved to %1.</source>
        <translation>No se ha podido guardar tu elección en %1.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Language, colours, larger text and reduced motion</source>
        <translation>Idioma, colores, letra más grande y menos movimiento</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>forgets to add the carry</source>
        <translation>olvida sumar la llevada</translation>
    </message>
    <message>
        <source>Remember the</source>
        <translation>Acuérdate de la</translation>
    </message>
    <message>
        <source>carry on top:</source>
        <translation>llevada arriba:</translation>
    </message>
    <message>
        <source>add it in too!</source>
        <translation>¡súmala también!</translation>
    </message>
    <message>
        <source>writes the whole column sum (such as 12) in one column instead of carrying</source>
        <translation>escribe toda la suma de la columna (como 12) en una sola columna en vez de llevar</translation>
    </message>
    <message>
        <source>Only one digit</source>
        <translation>Aquí va solo</translation>
    </message>
    <message>
        <source>goes here. The</source>
        <translation>una cifra. ¡La</translation>
    </message>
    <message>
        <source>ten is carried!</source>
        <translation>decena se lleva!</translation>
    </message>
    <message>
        <source>adds the carry to the wrong column</source>
        <translation>suma la llevada en la columna equivocada</translation>
    </message>
    <message>
        <source>The carry goes</source>
        <translation>La llevada va a</translation>
    </message>
    <message>
        <source>to the very next</source>
        <translation>la columna de</translation>
    </message>
    <message>
        <source>column.</source>
        <translation>al lado.</translation>
    </message>
    <message>
        <source>subtracts the smaller digit from the larger instead of borrowing</source>
        <translation>resta la cifra menor de la mayor en vez de pedir prestado</translation>
    </message>
    <message>
        <source>Top digit too</source>
        <translation>¿Arriba muy</translation>
    </message>
    <message>
        <source>small? Borrow</source>
        <translation>pequeña? ¡Pide</translation>
    </message>
    <message>
        <source>first, then go!</source>
        <translation>prestado primero!</translation>
    </message>
    <message>
        <source>borrows without taking one from the next column</source>
        <translation>pide prestado sin quitar uno a la columna siguiente</translation>
    </message>
    <message>
        <source>You borrowed one,</source>
        <translation>Pediste uno:</translation>
    </message>
    <message>
        <source>so the next digit</source>
        <translation>la cifra de al</translation>
    </message>
    <message>
        <source>gets one smaller.</source>
        <translation>lado baja uno.</translation>
    </message>
    <message>
        <source>borrows across a zero but leaves the zero as it was</source>
        <translation>pide prestado a través de un cero pero deja el cero igual</translation>
    </message>
    <message>
        <source>A 0 has nothing</source>
        <translation>Un 0 no tiene</translation>
    </message>
    <message>
        <source>to lend. It</source>
        <translation>nada que prestar.</translation>
    </message>
    <message>
        <source>borrows too: 9!</source>
        <translation>También pide: ¡9!</translation>
    </message>
    <message>
        <source>does not borrow across a zero: nothing is taken from the digits to its left</source>
        <translation>no pide prestado a través de un cero: no se quita nada a las cifras de la izquierda</translation>
    </message>
    <message>
        <source>The 0 borrows</source>
        <translation>El 0 pide antes</translation>
    </message>
    <message>
        <source>from its left</source>
        <translation>a su vecino de</translation>
    </message>
    <message>
        <source>neighbour first.</source>
        <translation>la izquierda.</translation>
    </message>
    <message>
        <source>writes 0 - N = N instead of borrowing</source>
        <translation>escribe 0 - N = N en vez de pedir prestado</translation>
    </message>
    <message>
        <source>Nothing on top?</source>
        <translation>¿Nada arriba?</translation>
    </message>
    <message>
        <source>Borrow 10 first,</source>
        <translation>Pide 10 primero</translation>
    </message>
    <message>
        <source>then take away.</source>
        <translation>y luego resta.</translation>
    </message>
    <message>
        <source>writes 0 - N = 0 instead of borrowing</source>
        <translation>escribe 0 - N = 0 en vez de pedir prestado</translation>
    </message>
    <message>
        <source>0 is too small:</source>
        <translation>0 es muy poco:</translation>
    </message>
    <message>
        <source>borrow 10 first,</source>
        <translation>pide 10 primero</translation>
    </message>
    <message>
        <source>borrows in columns that need no borrow</source>
        <translation>pide prestado en columnas que no lo necesitan</translation>
    </message>
    <message>
        <source>Nothing was</source>
        <translation>Aquí no se pidió</translation>
    </message>
    <message>
        <source>borrowed here:</source>
        <translation>prestado:</translation>
    </message>
    <message>
        <source>the top stays.</source>
        <translation>arriba no cambia.</translation>
    </message>
    <message>
        <source>does not add the carry to the next product</source>
        <translation>no suma la llevada al producto siguiente</translation>
    </message>
    <message>
        <source>Now add the</source>
        <translation>Ahora suma la</translation>
    </message>
    <message>
        <source>carry you wrote</source>
        <translation>llevada escrita</translation>
    </message>
    <message>
        <source>to the product.</source>
        <translation>al producto.</translation>
    </message>
    <message>
        <source>adds the carry before multiplying</source>
        <translation>suma la llevada antes de multiplicar</translation>
    </message>
    <message>
        <source>Multiply first,</source>
        <translation>Multiplica antes</translation>
    </message>
    <message>
        <source>then add the</source>
        <translation>y luego suma la</translation>
    </message>
    <message>
        <source>carry after.</source>
        <translation>llevada.</translation>
    </message>
    <message>
        <source>adds the subproducts without moving each row one place left (the placeholder 0 left out)</source>
        <translation>suma los productos parciales sin mover cada fila un lugar a la izquierda (sin el 0 de relleno)</translation>
    </message>
    <message>
        <source>Add straight down</source>
        <translation>Suma las columnas</translation>
    </message>
    <message>
        <source>the columns, just</source>
        <translation>hacia abajo, tal</translation>
    </message>
    <message>
        <source>as they stand.</source>
        <translation>como están.</translation>
    </message>
    <message>
        <source>adds the carries of one row in the next row</source>
        <translation>suma las llevadas de una fila en la fila siguiente</translation>
    </message>
    <message>
        <source>New row, new</source>
        <translation>Fila nueva,</translation>
    </message>
    <message>
        <source>carries: start</source>
        <translation>llevadas nuevas:</translation>
    </message>
    <message>
        <source>again from 0.</source>
        <translation>empieza en 0.</translation>
    </message>
    <message>
        <source>leaves the 0 out of the quotient when the brought-down number is smaller than the divisor</source>
        <translation>olvida el 0 en el cociente cuando el número bajado es menor que el divisor</translation>
    </message>
    <message>
        <source>Too small to</source>
        <translation>¿Muy pequeño para</translation>
    </message>
    <message>
        <source>divide? Then this</source>
        <translation>dividir? Entonces</translation>
    </message>
    <message>
        <source>digit is a 0.</source>
        <translation>esta cifra es 0.</translation>
    </message>
    <message>
        <source>accepts a remainder that is not smaller than the divisor</source>
        <translation>acepta un resto que no es menor que el divisor</translation>
    </message>
    <message>
        <source>Can the divisor</source>
        <translation>¿Cabe el divisor</translation>
    </message>
    <message>
        <source>go in once more?</source>
        <translation>una vez más?</translation>
    </message>
    <message>
        <source>Try one bigger!</source>
        <translation>¡Prueba uno más!</translation>
    </message>
    <message>
        <source>skips bringing the next digit down</source>
        <translation>se salta bajar la cifra siguiente</translation>
    </message>
    <message>
        <source>Now bring the</source>
        <translation>Ahora baja la</translation>
    </message>
    <message>
        <source>next digit down:</source>
        <translation>cifra siguiente:</translation>
    </message>
    <message>
        <source>press D.</source>
        <translation>pulsa D.</translation>
    </message>
</context>
<context>
    <name>MultiplicationTutor</name>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Row %1, %2: type the digit of %3 times %4 plus the carried %5.</source>
        <translation>Fila %1, %2: escribe la cifra de %3 por %4 más %5 de llevada.</translation>
    </message>
    <message>
        <source>Row %1, %2: type the digit of %3 times %4.</source>
        <translation>Fila %1, %2: escribe la cifra de %3 por %4.</translation>
    </message>
    <message>
        <source>Row %1: carry %2 %3: type C.</source>
        <translation>Fila %1: llevas %2 %3: escribe C.</translation>
    </message>
    <message>
        <source>Row %1: type the digit carried %2.</source>
        <translation>Fila %1: escribe la cifra que llevas %2.</translation>
    </message>
    <message>
        <source>Row %1: type the last carry as the row&apos;s first digit.</source>
        <translation>Fila %1: escribe la última llevada como primera cifra de la fila.</translation>
    </message>
    <message>
        <source>Adding the rows, %1: a carry comes in: type C.</source>
        <translation>Sumando las filas, %1: hay una llevada: escribe C.</translation>
    </message>
    <message>
        <source>Adding the rows: type the digit of the %1.</source>
        <translation>Sumando las filas: escribe la cifra de la %1.</translation>
    </message>
</context>
<context>
    <name>MultiplicationWindow</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Factor 1</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Factor 2</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>These choices are for everyone on this computer.</source>
        <translation>Estas opciones son para todos en este ordenador.</translation>
    </message>
    <message>
        <source>These are %1&apos;s own choices.</source>
        <translation>Estas son las opciones propias de %1.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>PendulumModel</name>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>PendulumParameters</name>
    <message>
        <source>Angle (deg)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>Mass (oz)</source>
        <translation>Masa (oz)</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Longitud (cm)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Longitud (pulg.)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Rozamiento</translation>
    </message>
</context>
<context>
    <name>PendulumWindow</name>
    <message>
        <source>Pendulum</source>
        <translation>Péndulo</translation>
    </message>
    <message>
        <source>Angle against time</source>
        <translation>Ángulo a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Speed against angle</source>
        <translation>Velocidad frente al ángulo</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÁNGULO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Measured swing</source>
        <translation>Oscilación medida</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>Guardar &amp;datos</translation>
    </message>
    <message>
        <source>Save the run&apos;s time, angle and speed for a spreadsheet</source>
        <translation>Guardar el tiempo, el ángulo y la velocidad para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>Guardar &amp;imagen</translation>
    </message>
    <message>
        <source>Save the pendulum and its graphs as a picture</source>
        <translation>Guardar el péndulo y sus gráficas como imagen</translation>
    </message>
    <message>
        <source>Swinging</source>
        <translation>Oscila</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Ready to start</source>
        <translation>Listo para empezar</translation>
    </message>
    <message>
        <source>Period: %1      Small swings, 2π√(L/g): %2      Largest angle: %3</source>
        <translation>Periodo: %1      Oscilaciones pequeñas, 2π√(L/g): %2      Ángulo mayor: %3</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>tiempo (s)</translation>
    </message>
    <message>
        <source>angle (degrees)</source>
        <translation>ángulo (grados)</translation>
    </message>
    <message>
        <source>angular speed (degrees/s)</source>
        <translation>velocidad angular (grados/s)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 grado</numerusform>
            <numerusform>%1 grados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n seconds, angle %2.</source>
        <translation>
            <numerusform>%1: %n segundo, ángulo %2.</numerusform>
            <numerusform>%1: %n segundos, ángulo %2.</numerusform>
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
        <translation>¿Quién trabaja?</translation>
    </message>
    <message>
        <source>&amp;Add a name</source>
        <translation>&amp;Añadir un nombre</translation>
    </message>
    <message>
        <source>&amp;Guest</source>
        <translation>&amp;Invitado</translation>
    </message>
    <message>
        <source>G&amp;rown-ups</source>
        <translation>A&amp;dultos</translation>
    </message>
</context>
<context>
    <name>ProgressPicture</name>
    <message>
        <source>Full!</source>
        <translation>¡Lleno!</translation>
    </message>
    <message>
        <source>My Stars</source>
        <translation>Mis estrellas</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>¡Muy bien, %1!</translation>
    </message>
    <message>
        <source>Hello, %1!</source>
        <translation>¡Hola, %1!</translation>
    </message>
    <message>
        <source>Done this week: %1</source>
        <translation>Hecho esta semana: %1</translation>
    </message>
    <message>
        <source>A new week! Everything you finish puts a marble in a jar.</source>
        <translation>¡Semana nueva! Cada cosa que terminas pone una canica en un frasco.</translation>
    </message>
    <message>
        <source>Look at all your stars!</source>
        <translation>¡Mira todas tus estrellas!</translation>
    </message>
    <message>
        <source>Every marble is something you finished. Keep going!</source>
        <translation>Cada canica es algo que terminaste. ¡Sigue así!</translation>
    </message>
    <message>
        <source>Your jars</source>
        <translation>Tus frascos</translation>
    </message>
    <message>
        <source>A marble for every thing you finish</source>
        <translation>Una canica por cada cosa que terminas</translation>
    </message>
    <message>
        <source>A star for every %1 right at the first try</source>
        <translation>Una estrella por cada %1 bien al primer intento</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1: marbles %2, stars %3.</source>
        <translation>%1: canicas %2, estrellas %3.</translation>
    </message>
    <message>
        <source>The jar is full.</source>
        <translation>El frasco está lleno.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is a link to a file that is not there.</source>
        <translation>%1 es un enlace a un archivo que no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Progress report: %1 (%2)</source>
        <translation>Informe de progreso: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 informe.pdf</translation>
    </message>
    <message>
        <source>class report.pdf</source>
        <translation>informe de la clase.pdf</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La clase</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Desde - hasta</translation>
    </message>
    <message>
        <source>&amp;Who:</source>
        <translation>&amp;Quién:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Guardar como &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Right at first try</source>
        <translation>Bien a la primera</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Highest level or digits</source>
        <translation>Nivel o cifras más alto</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>En el periodo</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>The class, week by week: items (bars) and right at the first try (line)</source>
        <translation>La clase, semana a semana: ejercicios (barras) y bien a la primera (línea)</translation>
    </message>
    <message>
        <source>%1, week by week: items (bars) and right at the first try (line)</source>
        <translation>%1, semana a semana: ejercicios (barras) y bien a la primera (línea)</translation>
    </message>
    <message>
        <source>%1 (missed %2 of %3)</source>
        <translation>%1 (%2 fallos de %3)</translation>
    </message>
    <message>
        <source>Flash cards missed most: %1</source>
        <translation>Tarjetas más falladas: %1</translation>
    </message>
    <message>
        <source>%1 items.csv</source>
        <translation>%1 ejercicios.csv</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>clase.csv</translation>
    </message>
    <message>
        <source>The figures shown, as a table for a spreadsheet</source>
        <translation>Las cifras mostradas, como tabla para una hoja de cálculo</translation>
    </message>
    <message>
        <source>The report as pages to print or to keep</source>
        <translation>El informe en páginas para imprimir o guardar</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Semana a semana</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Todas las actividades</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Actividad:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>The report on paper, through the printer you choose</source>
        <translation>El informe en papel, con la impresora que elija</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The pages could not be started.</source>
        <translation>No se pudieron empezar las páginas.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>No se pudo imprimir el informe: %1</translation>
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
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>Pause the run, or let it go on</source>
        <translation>Pausar o dejar que siga</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Pa&amp;so</translation>
    </message>
    <message>
        <source>One step of time while paused, the same at either speed</source>
        <translation>Un paso de tiempo en pausa, igual a las dos velocidades</translation>
    </message>
    <message>
        <source>Norma&amp;l</source>
        <translation>Norma&amp;l</translation>
    </message>
    <message>
        <source>Normal speed, or slow: a quarter of it</source>
        <translation>Velocidad normal o lenta: la cuarta parte</translation>
    </message>
    <message>
        <source>Pl&amp;ay</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Lento</translation>
    </message>
</context>
<context>
    <name>SimulationSection</name>
    <message>
        <source>First class lever</source>
        <translation>Palanca de primer grado</translation>
    </message>
    <message>
        <source>Second class lever</source>
        <translation>Palanca de segundo grado</translation>
    </message>
    <message>
        <source>Third class lever</source>
        <translation>Palanca de tercer grado</translation>
    </message>
    <message>
        <source>Mass %1 g, length %2 cm, friction %3, start angle %4°</source>
        <translation>Masa %1 g, longitud %2 cm, rozamiento %3, ángulo inicial %4°</translation>
    </message>
    <message>
        <source>%1 cans, stick %2 cm, emptying %3 s, filling %4 s, friction %5</source>
        <translation>%1 latas, palo %2 cm, vaciado %3 s, llenado %4 s, rozamiento %5</translation>
    </message>
    <message>
        <source>%1: fulcrum at %2, effort at %3, load of %4 at %5</source>
        <translation>%1: punto de apoyo en %2, fuerza en %3, carga de %4 en %5</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>What was tried in the simulations</source>
        <translation>Lo que se probó en las simulaciones</translation>
    </message>
    <message>
        <source>Level %1: landed %2, crashed %3, stopped %4</source>
        <translation>Nivel %1: aterrizajes %2, choques %3, detenidos %4</translation>
    </message>
    <message>
        <source>Different boards: %1</source>
        <translation>Circuitos distintos: %1</translation>
    </message>
    <message>
        <source>%1 (runs: %2)</source>
        <translation>%1 (pruebas: %2)</translation>
    </message>
    <message>
        <source>Other settings: %1</source>
        <translation>Otros ajustes: %1</translation>
    </message>
    <message>
        <source>What was tried</source>
        <translation>Lo que se probó</translation>
    </message>
    <message>
        <source>%1, runs: %2: %3</source>
        <translation>%1, pruebas: %2: %3</translation>
    </message>
</context>
<context>
    <name>SubtractionTutor</name>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1: type the digit of %2.</source>
        <translation>%1: escribe la cifra de %2.</translation>
    </message>
    <message>
        <source>%1: type the digit of %2 minus %3.</source>
        <translation>%1: escribe la cifra de %2 menos %3.</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3, borrow %4: type B.</source>
        <translation>%1: %2 es menor que %3, pide prestado %4: escribe B.</translation>
    </message>
    <message>
        <source>Borrowing in the %1: type the digit written above it.</source>
        <translation>Préstamo en la %1: escribe la cifra que está encima.</translation>
    </message>
</context>
<context>
    <name>SubtractionWindow</name>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation> Pedir prestado a la columna siguiente </translation>
    </message>
    <message>
        <source>Borrowing?</source>
        <translation>¿Con préstamo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Minuendo</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Sustraendo</translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Press %1</source>
        <translation>Pulsa %1</translation>
    </message>
    <message>
        <source>Carry</source>
        <translation>Llevada (C)</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Préstamo (B)</translation>
    </message>
    <message>
        <source>Form the subproducts by
multiplying the top number by
each digit of the bottom number.</source>
        <translation>Calcula los productos parciales:
multiplica el número de arriba por
cada cifra del número de abajo.</translation>
    </message>
    <message>
        <source>Sum the subproducts to find
the completed product.</source>
        <translation>Suma los productos parciales
para obtener el resultado.</translation>
    </message>
    <message>
        <source>    Click On</source>
        <translation>  Pulsa en la</translation>
    </message>
    <message>
        <source>    Starting</source>
        <translation>  columna donde</translation>
    </message>
    <message>
        <source>     Column</source>
        <translation>  empiezas</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1. </translation>
    </message>
    <message>
        <source>-Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2. </translation>
    </message>
    <message>
        <source>-Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Step 3-</source>
        <translation>3. </translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Step 4-</source>
        <translation>4. </translation>
    </message>
    <message>
        <source>Digit Down</source>
        <translation>Bajar (D)</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Resto (R)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source> 1&apos;s Column:</source>
        <translation> Unidades:</translation>
    </message>
    <message>
        <source> 10&apos;s Column:</source>
        <translation> Decenas:</translation>
    </message>
    <message>
        <source> 100&apos;s Column:</source>
        <translation> Centenas:</translation>
    </message>
    <message>
        <source> 1000&apos;s Column:</source>
        <translation> Unidades de mil:</translation>
    </message>
    <message>
        <source> 10000&apos;s Column:</source>
        <translation> Decenas de mil:</translation>
    </message>
    <message>
        <source> 100000&apos;s Column:</source>
        <translation> Centenas de mil:</translation>
    </message>
    <message>
        <source> 1000000&apos;s Column:</source>
        <translation> Millones:</translation>
    </message>
</context>
<context>
    <name>TutorLogic</name>
    <message>
        <source>%1 is right.</source>
        <translation>%1 está bien.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Bien.</translation>
    </message>
    <message>
        <source>%1 is not right, try again.</source>
        <translation>%1 no está bien, prueba otra vez.</translation>
    </message>
    <message>
        <source>Not right, try again.</source>
        <translation>No está bien, prueba otra vez.</translation>
    </message>
    <message>
        <source>Finished, well done!</source>
        <translation>¡Terminado, muy bien!</translation>
    </message>
    <message>
        <source>Units column</source>
        <translation>Columna de las unidades</translation>
    </message>
    <message>
        <source>units column</source>
        <translation>columna de las unidades</translation>
    </message>
    <message>
        <source>to the units</source>
        <translation>a las unidades</translation>
    </message>
    <message>
        <source>from the units</source>
        <translation>a las unidades</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>Tens column</source>
        <translation>Columna de las decenas</translation>
    </message>
    <message>
        <source>tens column</source>
        <translation>columna de las decenas</translation>
    </message>
    <message>
        <source>to the tens</source>
        <translation>a las decenas</translation>
    </message>
    <message>
        <source>from the tens</source>
        <translation>a las decenas</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>decenas</translation>
    </message>
    <message>
        <source>Hundreds column</source>
        <translation>Columna de las centenas</translation>
    </message>
    <message>
        <source>hundreds column</source>
        <translation>columna de las centenas</translation>
    </message>
    <message>
        <source>to the hundreds</source>
        <translation>a las centenas</translation>
    </message>
    <message>
        <source>from the hundreds</source>
        <translation>a las centenas</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centenas</translation>
    </message>
    <message>
        <source>Thousands column</source>
        <translation>Columna de las unidades de mil</translation>
    </message>
    <message>
        <source>thousands column</source>
        <translation>columna de las unidades de mil</translation>
    </message>
    <message>
        <source>to the thousands</source>
        <translation>a las unidades de mil</translation>
    </message>
    <message>
        <source>from the thousands</source>
        <translation>a las unidades de mil</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>unidades de mil</translation>
    </message>
    <message>
        <source>Ten thousands column</source>
        <translation>Columna de las decenas de mil</translation>
    </message>
    <message>
        <source>ten thousands column</source>
        <translation>columna de las decenas de mil</translation>
    </message>
    <message>
        <source>to the ten thousands</source>
        <translation>a las decenas de mil</translation>
    </message>
    <message>
        <source>from the ten thousands</source>
        <translation>a las decenas de mil</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>decenas de mil</translation>
    </message>
    <message>
        <source>Hundred thousands column</source>
        <translation>Columna de las centenas de mil</translation>
    </message>
    <message>
        <source>hundred thousands column</source>
        <translation>columna de las centenas de mil</translation>
    </message>
    <message>
        <source>to the hundred thousands</source>
        <translation>a las centenas de mil</translation>
    </message>
    <message>
        <source>from the hundred thousands</source>
        <translation>a las centenas de mil</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>centenas de mil</translation>
    </message>
    <message>
        <source>Millions column</source>
        <translation>Columna de los millones</translation>
    </message>
    <message>
        <source>millions column</source>
        <translation>columna de los millones</translation>
    </message>
    <message>
        <source>to the millions</source>
        <translation>a los millones</translation>
    </message>
    <message>
        <source>from the millions</source>
        <translation>a los millones</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millones</translation>
    </message>
    <message>
        <source>Ten millions column</source>
        <translation>Columna de las decenas de millón</translation>
    </message>
    <message>
        <source>ten millions column</source>
        <translation>columna de las decenas de millón</translation>
    </message>
    <message>
        <source>to the ten millions</source>
        <translation>a las decenas de millón</translation>
    </message>
    <message>
        <source>from the ten millions</source>
        <translation>a las decenas de millón</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>decenas de millón</translation>
    </message>
    <message>
        <source>Hundred millions column</source>
        <translation>Columna de las centenas de millón</translation>
    </message>
    <message>
        <source>hundred millions column</source>
        <translation>columna de las centenas de millón</translation>
    </message>
    <message>
        <source>to the hundred millions</source>
        <translation>a las centenas de millón</translation>
    </message>
    <message>
        <source>from the hundred millions</source>
        <translation>a las centenas de millón</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>centenas de millón</translation>
    </message>
    <message>
        <source>Billions column</source>
        <translation>Columna de los miles de millones</translation>
    </message>
    <message>
        <source>billions column</source>
        <translation>columna de los miles de millones</translation>
    </message>
    <message>
        <source>to the billions</source>
        <translation>a los miles de millones</translation>
    </message>
    <message>
        <source>from the billions</source>
        <translation>a los miles de millones</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>miles de millones</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>to column %1</source>
        <translation>a la columna %1</translation>
    </message>
    <message>
        <source>from column %1</source>
        <translation>a la columna %1</translation>
    </message>
    <message>
        <source>Type the next digit of the answer.</source>
        <translation>Escribe la siguiente cifra del resultado.</translation>
    </message>
    <message>
        <source>Carry: type C.</source>
        <translation>Llevada: escribe C.</translation>
    </message>
    <message>
        <source>Borrow: type B.</source>
        <translation>Préstamo: escribe B.</translation>
    </message>
    <message>
        <source>Digit Down: type D.</source>
        <translation>Bajar: escribe D.</translation>
    </message>
    <message>
        <source>Remainder: type R.</source>
        <translation>Resto: escribe R.</translation>
    </message>
    <message>
        <source>Type %1.</source>
        <translation>Escribe %1.</translation>
    </message>
    <message>
        <source>Type the digit that goes with the letter.</source>
        <translation>Escribe la cifra que va con la letra.</translation>
    </message>
    <message>
        <source>Choose the options, then Solve Problem.</source>
        <translation>Elige las opciones y luego «Resolver».</translation>
    </message>
    <message>
        <source>Next Problem, or Exit.</source>
        <translation>«Siguiente» o «Salir».</translation>
    </message>
</context>
<context>
    <name>TutorWindow</name>
    <message>
        <source>%1 work</source>
        <translation>%1: la cuenta</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Problem Mode</source>
        <translation>¿Quién pone la cuenta?</translation>
    </message>
    <message>
        <source>You Input Problem</source>
        <translation>Tú la escribes</translation>
    </message>
    <message>
        <source>Computer Selects Problem</source>
        <translation>La elige el ordenador</translation>
    </message>
    <message>
        <source>Number of Digits?</source>
        <translation>¿Cuántas cifras?</translation>
    </message>
    <message>
        <source>Input Problem</source>
        <translation>Tu cuenta</translation>
    </message>
    <message>
        <source>&amp;Solve Problem</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation> Ayuda para resolver </translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation> Ayuda del programa </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> Parar </translation>
    </message>
    <message>
        <source>Re-Enter Problem</source>
        <translation>Escribe otra cuenta</translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation> Llevar a la columna siguiente </translation>
    </message>
    <message>
        <source>Not enough non-blank addends.</source>
        <translation>Necesitas al menos dos números para sumar.</translation>
    </message>
    <message>
        <source>You need two numbers.</source>
        <translation>Necesitas dos números.</translation>
    </message>
    <message>
        <source>You didn&apos;t enter two numbers.</source>
        <translation>No has escrito dos números.</translation>
    </message>
    <message>
        <source>Quotient will have more than 4 digits - won&apos;t fit on the screen!</source>
        <translation>El cociente tendría más de 4 cifras: ¡no cabe en la pantalla!</translation>
    </message>
    <message>
        <source>You can&apos;t divide by 0. Please enter a divisor that is not 0.</source>
        <translation>No se puede dividir entre 0. Escribe un divisor que no sea 0.</translation>
    </message>
</context>
<context>
    <name>WheelParameterRows</name>
    <message>
        <source>N Cans</source>
        <translation>Número de latas</translation>
    </message>
    <message>
        <source>L Stick</source>
        <translation>Largo del palo</translation>
    </message>
    <message>
        <source>M Stick</source>
        <translation>Masa del palo</translation>
    </message>
    <message>
        <source>D Can</source>
        <translation>Ancho de lata</translation>
    </message>
    <message>
        <source>H Can</source>
        <translation>Alto de lata</translation>
    </message>
    <message>
        <source>M Can</source>
        <translation>Masa de lata</translation>
    </message>
    <message>
        <source>T Empty (s)</source>
        <translation>Vaciado (s)</translation>
    </message>
    <message>
        <source>T Fill (s)</source>
        <translation>Llenado (s)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Rozamiento</translation>
    </message>
    <message>
        <source>%1 (cm)</source>
        <translation>%1 (cm)</translation>
    </message>
    <message>
        <source>%1 (in)</source>
        <translation>%1 (pulg.)</translation>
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
        <translation>Ajustes de la rueda</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>WheelWindow</name>
    <message>
        <source>Water flowing in</source>
        <translation>Agua que entra</translation>
    </message>
    <message>
        <source>Water wheel</source>
        <translation>Rueda de agua</translation>
    </message>
    <message>
        <source>Speed chart</source>
        <translation>Gráfica de la velocidad</translation>
    </message>
    <message>
        <source>Height chart</source>
        <translation>Gráfica de la altura</translation>
    </message>
    <message>
        <source>Level chart</source>
        <translation>Gráfica del nivel</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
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
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Save &amp;data...</source>
        <translation>Guardar &amp;datos</translation>
    </message>
    <message>
        <source>Save the wheel&apos;s speed, the cans&apos; levels and the flow for a spreadsheet</source>
        <translation>Guardar la velocidad de la rueda, el nivel de las latas y el caudal para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Save pi&amp;cture...</source>
        <translation>Guardar &amp;imagen</translation>
    </message>
    <message>
        <source>Save the wheel and its charts as a picture</source>
        <translation>Guardar la rueda y sus gráficas como imagen</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>tiempo (s)</translation>
    </message>
    <message>
        <source>speed (degrees/s)</source>
        <translation>velocidad (grados/s)</translation>
    </message>
    <message>
        <source>level of can %1 (cm)</source>
        <translation>nivel de la lata %1 (cm)</translation>
    </message>
    <message>
        <source>flow (g/s)</source>
        <translation>caudal (g/s)</translation>
    </message>
    <message>
        <source>The wheel stands still.</source>
        <translation>La rueda está parada.</translation>
    </message>
    <message>
        <source>The wheel is at rest.</source>
        <translation>La rueda está en reposo.</translation>
    </message>
    <message>
        <source>%1 Flow %2.</source>
        <translation>%1 Caudal %2.</translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns one way at %n degrees a second.</source>
        <translation>
            <numerusform>La rueda gira hacia un lado a %n grado por segundo.</numerusform>
            <numerusform>La rueda gira hacia un lado a %n grados por segundo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns back at %n degrees a second.</source>
        <translation>
            <numerusform>La rueda gira hacia atrás a %n grado por segundo.</numerusform>
            <numerusform>La rueda gira hacia atrás a %n grados por segundo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkStore</name>
    <message>
        <source>A name is one line of letters, without special keys.</source>
        <translation>Un nombre es una línea de letras, sin teclas especiales.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Escribe un nombre, por favor.</translation>
    </message>
    <message>
        <source>A name can have at most %1 letters.</source>
        <translation>Un nombre tiene como mucho %1 letras.</translation>
    </message>
    <message>
        <source>The name %1 is already used.</source>
        <translation>El nombre %1 ya está usado.</translation>
    </message>
    <message>
        <source>The name could not be saved: %1</source>
        <translation>No se ha podido guardar el nombre: %1</translation>
    </message>
    <message>
        <source>The children&apos;s record</source>
        <translation>El registro de los niños</translation>
    </message>
    <message>
        <source>The children&apos;s record cannot be made in this folder.</source>
        <translation>El registro de los niños no se puede crear en esta carpeta.</translation>
    </message>
    <message>
        <source>this user may not use the file</source>
        <translation>este usuario no puede usar el archivo</translation>
    </message>
    <message>
        <source>another copy of the program is using the record</source>
        <translation>el programa está abierto otra vez y está usando el registro</translation>
    </message>
    <message>
        <source>the file may only be read</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>no se ha podido leer o escribir el disco</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>no se ha podido abrir el archivo</translation>
    </message>
    <message>
        <source>not a database</source>
        <translation>no es una base de datos</translation>
    </message>
    <message>
        <source>made by a newer program (version %1)</source>
        <translation>creado por una versión más nueva del programa (versión %1)</translation>
    </message>
    <message>
        <source>not a Quorvil record</source>
        <translation>no es un registro de Quorvil</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>could not move %1 aside</source>
        <translation>no se ha podido apartar %1</translation>
    </message>
</context>
</TS>
