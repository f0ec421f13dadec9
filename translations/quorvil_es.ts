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
        <source>That's Excellent!!</source>
        <translation>¡¡Excelente!!</translation>
    </message>
    <message>
        <source>You should move on to: %1, Level %2</source>
        <translation>Pasa a: %1, nivel %2</translation>
    </message>
    <message>
        <source>That's Good.</source>
        <translation>Está bien.</translation>
    </message>
    <message>
        <source>Keep trying until you score an excellent.</source>
        <translation>Sigue practicando hasta sacar un excelente.</translation>
    </message>
    <message>
        <source>That's Fair.</source>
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
have a "mechanical advantage." The  
farther from the fulcrum a force is 
applied, the greater the advantage. </source>
        <translation>Las palancas son máquinas sencillas
que te ayudan a trabajar. Al hacer
fuerza, la palanca gira sobre un
punto de apoyo y mueve una carga.
Si la fuerza es menor que la carga,
tienes una "ventaja mecánica".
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
        <source> 1's Column:</source>
        <translation> Unidades:</translation>
    </message>
    <message>
        <source> 10's Column:</source>
        <translation> Decenas:</translation>
    </message>
    <message>
        <source> 100's Column:</source>
        <translation> Centenas:</translation>
    </message>
    <message>
        <source> 1000's Column:</source>
        <translation> Unidades de mil:</translation>
    </message>
    <message>
        <source> 10000's Column:</source>
        <translation> Decenas de mil:</translation>
    </message>
    <message>
        <source> 100000's Column:</source>
        <translation> Centenas de mil:</translation>
    </message>
    <message>
        <source> 1000000's Column:</source>
        <translation> Millones:</translation>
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
        <source>You didn't enter two numbers.</source>
        <translation>No has escrito dos números.</translation>
    </message>
    <message>
        <source>Quotient will have more than 4 digits - won't fit on the screen!</source>
        <translation>El cociente tendría más de 4 cifras: ¡no cabe en la pantalla!</translation>
    </message>
    <message>
        <source>You can't divide by 0. Please enter a divisor that is not 0.</source>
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
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Progress &amp;report...</source>
        <translation>&amp;Informe de progreso...</translation>
    </message>
</context>
</TS>