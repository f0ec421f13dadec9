<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Activity</name>
    <message>
        <source>Addition Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Card Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdditionWindow</name>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Numbers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter up to 6 non-blank addends:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery, turned round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulate Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Lamp to Burn Out/Repair
Click Switch to Open/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Circuit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire circuit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DivisionWindow</name>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remainders?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stop </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bring Digit Down </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enter Remainder </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s Excellent!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should move on to: %1, Level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s Good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep trying until you score an excellent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s Fair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next time, try: %1, Level %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvaluationWindow</name>
    <message>
        <source>Your Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your final score was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashDrill</name>
    <message>
        <source>Problem %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashWindow</name>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1-Easy, 6-Hard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer On?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvil Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanderModel</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value (ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (ft/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanderWindow</name>
    <message>
        <source>Auto-Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Pilot Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junior Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senior Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectory to Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrusters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left thruster: pushes to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up thruster: slows the fall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right thruster: pushes to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeverLessons</name>
    <message>
        <source>Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Load</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If we call the distance from the  
effort to the fulcrum D Effort and
the distance from the load to the 
fulcrum D Load, we find a lever is
balanced when:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this is equal to 1, there is no  
advantage (Effort=Load), if greater 
than 1, an advantage (Effort&lt;Load), 
and if less than 1, we call it a    
disadvantage (Effort&gt;Load).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are three classes of levers
(first, second, third), depending on
location of the effort, fulcrum, and
load. Study the terms above and then
continue to see each lever class. In
each example and throughout this
program, the lever is 10 units long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Class Lever: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fulcrum between the</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Class Lever: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load between the</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Class Lever: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>effort between the</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeverWindow</name>
    <message>
        <source> Next Screen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stop </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levers Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn About Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work With Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Fulcrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Class Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Class Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Class Lever</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>Quorvil, Version 3.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choices could not be saved to %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiplicationWindow</name>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendulumModel</name>
    <message>
        <source>%1 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendulumParameters</name>
    <message>
        <source>Angle (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (oz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendulumWindow</name>
    <message>
        <source>US (English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubtractionWindow</name>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Borrow from Next Column </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tutor</name>
    <message>
        <source>Press %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form the subproducts by
multiplying the top number by
each digit of the bottom number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum the subproducts to find
the completed product.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Click On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorWindow</name>
    <message>
        <source>&amp;Next Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Input Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Selects Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Digits?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Solution Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Program Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stop </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Enter Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Carry to Next Column </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough non-blank addends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need two numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t enter two numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotient will have more than 4 digits - won&apos;t fit on the screen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t divide by 0. Please enter a divisor that is not 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WheelParameterRows</name>
    <message>
        <source>N Cans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H Can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M Can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T Empty (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T Fill (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (oz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WheelParametersDialog</name>
    <message>
        <source>Water Wheel Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WheelWindow</name>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oz/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
