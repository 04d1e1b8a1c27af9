<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>MainWindow</name>
    <message>
        <source>R7Q&amp;R7QW-V6.0.1</source>
        <translation>R7Q&amp;R7QW-V6.0.1</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>Aç</translation>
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
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>OKU</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>YÜKLE</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
    <message>
        <source>WRITE</source>
        <translation>YAZ</translation>
    </message>
    <message>
        <source>RX:</source>
        <translation>RX:</translation>
    </message>
    <message>
        <source>COND:</source>
        <translation>DURUM:</translation>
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
        <translation>TERS</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>YOK</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <translation>KANAL</translation>
    </message>
    <message>
        <source>REVERSE</source>
        <translation>TERS YÖN</translation>
    </message>
    <message>
        <source>SUB-TRIM</source>
        <translation>SUB-TRİM</translation>
    </message>
    <message>
        <source>END POINT--L---R---</source>
        <translation>UÇ NOKTA-SOL--SAĞ-</translation>
    </message>
    <message>
        <source>FAIL SAFE</source>
        <translation>FAIL SAFE</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>GECİKME</translation>
    </message>
    <message>
        <source>AUX-CH</source>
        <translation>AUX KANAL</translation>
    </message>
    <message>
        <source>BASIC</source>
        <translation>TEMEL</translation>
    </message>
    <message>
        <source>TRIM SET.</source>
        <translation>TRİM AYARI.</translation>
    </message>
    <message>
        <source>-STEP-</source>
        <translation>-ADIM-</translation>
    </message>
    <message>
        <source>-SWT-</source>
        <translation>-SW-</translation>
    </message>
    <message>
        <source>-TRIM-</source>
        <translation>-TRİM-</translation>
    </message>
    <message>
        <source>TRIM1 SET:</source>
        <translation>TRİM1 AYARI:</translation>
    </message>
    <message>
        <source>TRIM2 SET:</source>
        <translation>TRİM2 AYARI:</translation>
    </message>
    <message>
        <source>TRIM3 SET:</source>
        <translation>TRİM3 AYARI:</translation>
    </message>
    <message>
        <source>TRIM4 SET:</source>
        <translation>TRİM4 AYARI:</translation>
    </message>
    <message>
        <source>INH</source>
        <translation>DDB</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>ATTITUDE.</source>
        <translation>TUTUM.</translation>
    </message>
    <message>
        <source>CH:</source>
        <translation>KANAL:</translation>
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
        <translation>ELEVON.</translation>
    </message>
    <message>
        <source>MIX:</source>
        <translation>MİKS:</translation>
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
        <translation>V-KUYRUK.</translation>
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
        <translation>THR EĞRİSİ.</translation>
    </message>
    <message>
        <source>SW:</source>
        <translation>SW:</translation>
    </message>
    <message>
        <source>POSI:</source>
        <translation>POZ:</translation>
    </message>
    <message>
        <source>POINT7:</source>
        <translation>NOKTA7:</translation>
    </message>
    <message>
        <source>POINT6:</source>
        <translation>NOKTA6:</translation>
    </message>
    <message>
        <source>POINT5:</source>
        <translation>NOKTA5:</translation>
    </message>
    <message>
        <source>POINT4:</source>
        <translation>NOKTA4:</translation>
    </message>
    <message>
        <source>POINT3:</source>
        <translation>NOKTA3:</translation>
    </message>
    <message>
        <source>POINT2:</source>
        <translation>NOKTA2:</translation>
    </message>
    <message>
        <source>POINT1:</source>
        <translation>NOKTA1:</translation>
    </message>
    <message>
        <source>PIT CURE.</source>
        <translation>PIT EĞRİSİ.</translation>
    </message>
    <message>
        <source>D/R,EXP.</source>
        <translation>D/R,EXP.</translation>
    </message>
    <message>
        <source>RATIO:</source>
        <translation>ORAN:</translation>
    </message>
    <message>
        <source>EXP:</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>SWASH RING.</source>
        <translation>SWASH AYARI.</translation>
    </message>
    <message>
        <source>SWASH:</source>
        <translation>SWASH:</translation>
    </message>
    <message>
        <source>RATE-AILE:</source>
        <translation>ORAN-AILE:</translation>
    </message>
    <message>
        <source>RATE-ELEV:</source>
        <translation>ORAN-ELEV:</translation>
    </message>
    <message>
        <source>RATE-PITC:</source>
        <translation>ORAN-PITC:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPA</translation>
    </message>
    <message>
        <source>GYRO SENSE.</source>
        <translation>GYRO KAZANCI.</translation>
    </message>
    <message>
        <source>MIX&#xFF1A;</source>
        <translation>MİKS:</translation>
    </message>
    <message>
        <source>MODE:</source>
        <translation>MOD:</translation>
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
        <translation>UÇUŞ DURUMU.</translation>
    </message>
    <message>
        <source>-MIX-</source>
        <translation>-MİKS-</translation>
    </message>
    <message>
        <source>-SW-</source>
        <translation>-SW-</translation>
    </message>
    <message>
        <source>-POSI-</source>
        <translation>-POZ-</translation>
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
        <translation>THR KİLİT:</translation>
    </message>
    <message>
        <source>THR HOLD.</source>
        <translation>THR KİLİT.</translation>
    </message>
    <message>
        <source>RATE</source>
        <translation>ORAN</translation>
    </message>
    <message>
        <source>THRO</source>
        <translation>THRO</translation>
    </message>
    <message>
        <source>RATE:</source>
        <translation>ORAN:</translation>
    </message>
    <message>
        <source>THR CUT.</source>
        <translation>THR KESME.</translation>
    </message>
    <message>
        <source> THR:</source>
        <translation> THR:</translation>
    </message>
    <message>
        <source>THR IDLE.</source>
        <translation>THR RÖLANTİ.</translation>
    </message>
    <message>
        <source>TRIM SET</source>
        <translation>TRİM AYARI</translation>
    </message>
    <message>
        <source>ACRO MENU</source>
        <translation>ACRO MENÜ</translation>
    </message>
    <message>
        <source>THR CURE</source>
        <translation>THR EĞRİSİ</translation>
    </message>
    <message>
        <source>PIT CURE</source>
        <translation>PIT EĞRİSİ</translation>
    </message>
    <message>
        <source>D/R,EXP</source>
        <translation>D/R,EXP</translation>
    </message>
    <message>
        <source>SWASH RING</source>
        <translation>SWASH AYARI</translation>
    </message>
    <message>
        <source>GYRO SENSE</source>
        <translation>GYRO KAZANCI</translation>
    </message>
    <message>
        <source>CONDITION</source>
        <translation>UÇUŞ DURUMU</translation>
    </message>
    <message>
        <source>THR SET</source>
        <translation>THR AYARI</translation>
    </message>
    <message>
        <source>ADVANCE</source>
        <translation>GELİŞMİŞ</translation>
    </message>
    <message>
        <source>PROG.MIX4</source>
        <translation>PROG.MİKS4</translation>
    </message>
    <message>
        <source>MAS:</source>
        <translation>ANA:</translation>
    </message>
    <message>
        <source>SLA:</source>
        <translation>BAĞIMLI:</translation>
    </message>
    <message>
        <source>OFFSET:</source>
        <translation>OFSET:</translation>
    </message>
    <message>
        <source>UP:</source>
        <translation>YUKARI:</translation>
    </message>
    <message>
        <source>DOWN:</source>
        <translation>AŞAĞI:</translation>
    </message>
    <message>
        <source>PROG.MIX3</source>
        <translation>PROG.MİKS3</translation>
    </message>
    <message>
        <source>PROG.MIX1</source>
        <translation>PROG.MİKS1</translation>
    </message>
    <message>
        <source>PROG.MIX2</source>
        <translation>PROG.MİKS2</translation>
    </message>
    <message>
        <source>PROG.MIX</source>
        <translation>PROG.MİKS</translation>
    </message>
    <message>
        <source>ALRM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>TX-ALRM(v):</source>
        <translation>TX ALARMI(v):</translation>
    </message>
    <message>
        <source>RX-ALARM(v):</source>
        <translation>RX ALARMI(v):</translation>
    </message>
    <message>
        <source>EXT-ALARM(v):</source>
        <translation>EXT ALARMI(v):</translation>
    </message>
    <message>
        <source>RSSI-ALARM(dBm):</source>
        <translation>RSSI ALARMI(dBm):</translation>
    </message>
    <message>
        <source>VERSION/MODE</source>
        <translation>SÜRÜM/MOD</translation>
    </message>
    <message>
        <source>STK-MODE:</source>
        <translation>STİK MODU:</translation>
    </message>
    <message>
        <source>TX VERSION:</source>
        <translation>TX SÜRÜMÜ:</translation>
    </message>
    <message>
        <source>PC VERSION:</source>
        <translation>PC SÜRÜMÜ:</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>DİL</translation>
    </message>
    <message>
        <source>DATA RESET</source>
        <translation>VERİLERİ SIFIRLA</translation>
    </message>
    <message>
        <source>SYSTEM.</source>
        <translation>SİSTEM.</translation>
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
        <translation>DİL:</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SİSTEM</translation>
    </message>
</context>
</TS>
