<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>MainWindow</name>
    <message>
        <source>R7Q&amp;R7QW-V6.0.1</source>
        <translation>R7Q&amp;R7QW-V6.0.1</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>TX:</source>
        <translation>TX:</translation>
    </message>
    <message>
        <source>EXT:</source>
        <translation>EXT:</translation>
    </message>
    <message>
        <source>RSSI:</source>
        <translation>RSSI:</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>LEGGI</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CARICA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>WRITE</source>
        <translation>SCRIVI</translation>
    </message>
    <message>
        <source>RX:</source>
        <translation>RX:</translation>
    </message>
    <message>
        <source>COND:</source>
        <translation>COND:</translation>
    </message>
    <message>
        <source>SERVO</source>
        <translation>SERVO</translation>
    </message>
    <message>
        <source>NORM</source>
        <translation>NORM</translation>
    </message>
    <message>
        <source>REV</source>
        <translation>INV</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <translation>CANALE</translation>
    </message>
    <message>
        <source>REVERSE</source>
        <translation>INVERSIONE</translation>
    </message>
    <message>
        <source>SUB-TRIM</source>
        <translation>SUBTRIM</translation>
    </message>
    <message>
        <source>END POINT--L---R---</source>
        <translation>FINE CORSA--S---D---</translation>
    </message>
    <message>
        <source>FAIL SAFE</source>
        <translation>FAIL SAFE</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>RITARDO</translation>
    </message>
    <message>
        <source>AUX-CH</source>
        <translation>CANALE AUX</translation>
    </message>
    <message>
        <source>BASIC</source>
        <translation>BASE</translation>
    </message>
    <message>
        <source>TRIM SET.</source>
        <translation>IMPOSTA TRIM.</translation>
    </message>
    <message>
        <source>-STEP-</source>
        <translation>-STEP-</translation>
    </message>
    <message>
        <source>-SWT-</source>
        <translation>-INT-</translation>
    </message>
    <message>
        <source>-TRIM-</source>
        <translation>-TRIM-</translation>
    </message>
    <message>
        <source>TRIM1 SET:</source>
        <translation>IMP. TRIM1:</translation>
    </message>
    <message>
        <source>TRIM2 SET:</source>
        <translation>IMP. TRIM2:</translation>
    </message>
    <message>
        <source>TRIM3 SET:</source>
        <translation>IMP. TRIM3:</translation>
    </message>
    <message>
        <source>TRIM4 SET:</source>
        <translation>IMP. TRIM4:</translation>
    </message>
    <message>
        <source>INH</source>
        <translation>INH</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>ATTITUDE.</source>
        <translation>ASSETTO.</translation>
    </message>
    <message>
        <source>CH:</source>
        <translation>CANALE:</translation>
    </message>
    <message>
        <source>ATTI1:</source>
        <translation>ATTI1:</translation>
    </message>
    <message>
        <source>ATTI2:</source>
        <translation>ATTI2:</translation>
    </message>
    <message>
        <source>ATTI3:</source>
        <translation>ATTI3:</translation>
    </message>
    <message>
        <source>ATTI4:</source>
        <translation>ATTI4:</translation>
    </message>
    <message>
        <source>ATTI5:</source>
        <translation>ATTI5:</translation>
    </message>
    <message>
        <source>ATTI6:</source>
        <translation>ATTI6:</translation>
    </message>
    <message>
        <source>ELEVON.</source>
        <translation>ELEVONI.</translation>
    </message>
    <message>
        <source>MIX:</source>
        <translation>MIXER:</translation>
    </message>
    <message>
        <source>AILE1:</source>
        <translation>AILE1:</translation>
    </message>
    <message>
        <source>AILE2:</source>
        <translation>AILE2:</translation>
    </message>
    <message>
        <source>ELEV2:</source>
        <translation>ELEV2:</translation>
    </message>
    <message>
        <source>ELEV1:</source>
        <translation>ELEV1:</translation>
    </message>
    <message>
        <source>V-TAIL.</source>
        <translation>CODA A V.</translation>
    </message>
    <message>
        <source>RUDD2:</source>
        <translation>RUDD2:</translation>
    </message>
    <message>
        <source>RUDD1:</source>
        <translation>RUDD1:</translation>
    </message>
    <message>
        <source>THR CURE.</source>
        <translation>CURVA THR.</translation>
    </message>
    <message>
        <source>SW:</source>
        <translation>INT:</translation>
    </message>
    <message>
        <source>POSI:</source>
        <translation>POSI:</translation>
    </message>
    <message>
        <source>POINT7:</source>
        <translation>PUNTO7:</translation>
    </message>
    <message>
        <source>POINT6:</source>
        <translation>PUNTO6:</translation>
    </message>
    <message>
        <source>POINT5:</source>
        <translation>PUNTO5:</translation>
    </message>
    <message>
        <source>POINT4:</source>
        <translation>PUNTO4:</translation>
    </message>
    <message>
        <source>POINT3:</source>
        <translation>PUNTO3:</translation>
    </message>
    <message>
        <source>POINT2:</source>
        <translation>PUNTO2:</translation>
    </message>
    <message>
        <source>POINT1:</source>
        <translation>PUNTO1:</translation>
    </message>
    <message>
        <source>PIT CURE.</source>
        <translation>CURVA PASSO.</translation>
    </message>
    <message>
        <source>D/R,EXP.</source>
        <translation>D/R,EXP.</translation>
    </message>
    <message>
        <source>RATIO:</source>
        <translation>CORSA:</translation>
    </message>
    <message>
        <source>EXP:</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>SWASH RING.</source>
        <translation>PIATTO CICLICO.</translation>
    </message>
    <message>
        <source>SWASH:</source>
        <translation>PIATTO:</translation>
    </message>
    <message>
        <source>RATE-AILE:</source>
        <translation>RATE-AILE:</translation>
    </message>
    <message>
        <source>RATE-ELEV:</source>
        <translation>RATE-ELEV:</translation>
    </message>
    <message>
        <source>RATE-PITC:</source>
        <translation>RATE-PITC:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>GYRO SENSE.</source>
        <translation>SENSIBILITÀ GYRO.</translation>
    </message>
    <message>
        <source>MIX&#xFF1A;</source>
        <translation>MIXER:</translation>
    </message>
    <message>
        <source>MODE:</source>
        <translation>MODO:</translation>
    </message>
    <message>
        <source>STD</source>
        <translation>STD</translation>
    </message>
    <message>
        <source>GYRO</source>
        <translation>GYRO</translation>
    </message>
    <message>
        <source>CONDITION.</source>
        <translation>CONDIZIONI DI VOLO.</translation>
    </message>
    <message>
        <source>-MIX-</source>
        <translation>-MIX-</translation>
    </message>
    <message>
        <source>-SW-</source>
        <translation>-INT-</translation>
    </message>
    <message>
        <source>-POSI-</source>
        <translation>-POSI-</translation>
    </message>
    <message>
        <source>IDLE-UP1:</source>
        <translation>IDLE-UP1:</translation>
    </message>
    <message>
        <source>IDLE-UP2:</source>
        <translation>IDLE-UP2:</translation>
    </message>
    <message>
        <source>IDLE-UP3:</source>
        <translation>IDLE-UP3:</translation>
    </message>
    <message>
        <source>THR-HOLD:</source>
        <translation>BLOCCO THR:</translation>
    </message>
    <message>
        <source>THR HOLD.</source>
        <translation>BLOCCO THR.</translation>
    </message>
    <message>
        <source>RATE</source>
        <translation>RATE</translation>
    </message>
    <message>
        <source>THRO</source>
        <translation>THRO</translation>
    </message>
    <message>
        <source>RATE:</source>
        <translation>RATE:</translation>
    </message>
    <message>
        <source>THR CUT.</source>
        <translation>TAGLIO THR.</translation>
    </message>
    <message>
        <source> THR:</source>
        <translation> THR:</translation>
    </message>
    <message>
        <source>THR IDLE.</source>
        <translation>MINIMO THR.</translation>
    </message>
    <message>
        <source>TRIM SET</source>
        <translation>IMPOSTA TRIM</translation>
    </message>
    <message>
        <source>ACRO MENU</source>
        <translation>MENU ACRO</translation>
    </message>
    <message>
        <source>THR CURE</source>
        <translation>CURVA THR</translation>
    </message>
    <message>
        <source>PIT CURE</source>
        <translation>CURVA PASSO</translation>
    </message>
    <message>
        <source>D/R,EXP</source>
        <translation>D/R,EXP</translation>
    </message>
    <message>
        <source>SWASH RING</source>
        <translation>PIATTO</translation>
    </message>
    <message>
        <source>GYRO SENSE</source>
        <translation>SENS. GYRO</translation>
    </message>
    <message>
        <source>CONDITION</source>
        <translation>CONDIZIONI</translation>
    </message>
    <message>
        <source>THR SET</source>
        <translation>IMPOSTA THR</translation>
    </message>
    <message>
        <source>ADVANCE</source>
        <translation>AVANZATE</translation>
    </message>
    <message>
        <source>PROG.MIX4</source>
        <translation>MIXER LIBERO 4</translation>
    </message>
    <message>
        <source>MAS:</source>
        <translation>MASTER:</translation>
    </message>
    <message>
        <source>SLA:</source>
        <translation>SLAVE:</translation>
    </message>
    <message>
        <source>OFFSET:</source>
        <translation>OFFSET:</translation>
    </message>
    <message>
        <source>UP:</source>
        <translation>SU:</translation>
    </message>
    <message>
        <source>DOWN:</source>
        <translation>GIÙ:</translation>
    </message>
    <message>
        <source>PROG.MIX3</source>
        <translation>MIXER LIBERO 3</translation>
    </message>
    <message>
        <source>PROG.MIX1</source>
        <translation>MIXER LIBERO 1</translation>
    </message>
    <message>
        <source>PROG.MIX2</source>
        <translation>MIXER LIBERO 2</translation>
    </message>
    <message>
        <source>PROG.MIX</source>
        <translation>MIXER LIBERI</translation>
    </message>
    <message>
        <source>ALRM</source>
        <translation>ALLARMI</translation>
    </message>
    <message>
        <source>TX-ALRM(v):</source>
        <translation>SOGLIA TX(v):</translation>
    </message>
    <message>
        <source>RX-ALARM(v):</source>
        <translation>SOGLIA RX(v):</translation>
    </message>
    <message>
        <source>EXT-ALARM(v):</source>
        <translation>SOGLIA EXT(v):</translation>
    </message>
    <message>
        <source>RSSI-ALARM(dBm):</source>
        <translation>SOGLIA RSSI(dBm):</translation>
    </message>
    <message>
        <source>VERSION/MODE</source>
        <translation>VERSIONE/MODO</translation>
    </message>
    <message>
        <source>STK-MODE:</source>
        <translation>MODO STICK:</translation>
    </message>
    <message>
        <source>TX VERSION:</source>
        <translation>VERSIONE TX:</translation>
    </message>
    <message>
        <source>PC VERSION:</source>
        <translation>VERSIONE PC:</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>DATA RESET</source>
        <translation>RESET DATI</translation>
    </message>
    <message>
        <source>SYSTEM.</source>
        <translation>SISTEMA.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>中文简体</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>中文繁体</translation>
    </message>
    <message>
        <source>EsPanol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>TÜRKÇE</source>
        <translation>TÜRKÇE</translation>
    </message>
    <message>
        <source>РУССКИЙ</source>
        <translation>РУССКИЙ</translation>
    </message>
    <message>
        <source>にほんご</source>
        <translation>にほんご</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>LANGUAGE&#xFF1A;</source>
        <translation>LINGUA:</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
</context>
</TS>
