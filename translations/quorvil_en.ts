<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BoardFile</name>
    <message numerus="yes">
        <source>The board has %n batteries; it takes at most %1.</source>
        <translation>
            <numerusform>The board has %n battery; it takes at most %1.</numerusform>
            <numerusform>The board has %n batteries; it takes at most %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n lamps; it takes at most %1.</source>
        <translation>
            <numerusform>The board has %n lamp; it takes at most %1.</numerusform>
            <numerusform>The board has %n lamps; it takes at most %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board has %n switches; it takes at most %1.</source>
        <translation>
            <numerusform>The board has %n switch; it takes at most %1.</numerusform>
            <numerusform>The board has %n switches; it takes at most %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendulumWindow</name>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 degree</numerusform>
            <numerusform>%1 degrees</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n seconds, angle %2.</source>
        <translation>
            <numerusform>%1: %n second, angle %2.</numerusform>
            <numerusform>%1: %n seconds, angle %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WheelWindow</name>
    <message numerus="yes">
        <source>The wheel turns one way at %n degrees a second.</source>
        <translation>
            <numerusform>The wheel turns one way at %n degree a second.</numerusform>
            <numerusform>The wheel turns one way at %n degrees a second.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel turns back at %n degrees a second.</source>
        <translation>
            <numerusform>The wheel turns back at %n degree a second.</numerusform>
            <numerusform>The wheel turns back at %n degrees a second.</numerusform>
        </translation>
    </message>
</context>
</TS>
