<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>R7Q&amp;R7QW-V6.0.1</source>
        <translation>R7Q&amp;R7QW-V6.0.1</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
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
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>СЧИТАТЬ</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>ЗАГРУЗИТЬ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>WRITE</source>
        <translation>ЗАПИСАТЬ</translation>
    </message>
    <message>
        <source>RX:</source>
        <translation>RX:</translation>
    </message>
    <message>
        <source>COND:</source>
        <translation>ФАЗА:</translation>
    </message>
    <message>
        <source>SERVO</source>
        <translation>СЕРВО</translation>
    </message>
    <message>
        <source>NORM</source>
        <translation>НОРМ</translation>
    </message>
    <message>
        <source>REV</source>
        <translation>РЕВ</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <translation>КАНАЛ</translation>
    </message>
    <message>
        <source>REVERSE</source>
        <translation>РЕВЕРС</translation>
    </message>
    <message>
        <source>SUB-TRIM</source>
        <translation>СУБТРИМ</translation>
    </message>
    <message>
        <source>END POINT--L---R---</source>
        <translation>ХОД СЕРВО--Л---П---</translation>
    </message>
    <message>
        <source>FAIL SAFE</source>
        <translation>FAILSAFE</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ЗАДЕРЖКА</translation>
    </message>
    <message>
        <source>AUX-CH</source>
        <translation>AUX-КАНАЛ</translation>
    </message>
    <message>
        <source>BASIC</source>
        <translation>ОСНОВНЫЕ</translation>
    </message>
    <message>
        <source>TRIM SET.</source>
        <translation>НАСТРОЙКА ТРИММЕРОВ.</translation>
    </message>
    <message>
        <source>-STEP-</source>
        <translation>-ШАГ-</translation>
    </message>
    <message>
        <source>-SWT-</source>
        <translation>-SW-</translation>
    </message>
    <message>
        <source>-TRIM-</source>
        <translation>-ТРИМ-</translation>
    </message>
    <message>
        <source>TRIM1 SET:</source>
        <translation>ТРИММЕР 1:</translation>
    </message>
    <message>
        <source>TRIM2 SET:</source>
        <translation>ТРИММЕР 2:</translation>
    </message>
    <message>
        <source>TRIM3 SET:</source>
        <translation>ТРИММЕР 3:</translation>
    </message>
    <message>
        <source>TRIM4 SET:</source>
        <translation>ТРИММЕР 4:</translation>
    </message>
    <message>
        <source>INH</source>
        <translation>ЗАПР</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>ATTITUDE.</source>
        <translation>ПОЛОЖЕНИЕ.</translation>
    </message>
    <message>
        <source>CH:</source>
        <translation>КАНАЛ:</translation>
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
        <translation>ЭЛЕВОНЫ.</translation>
    </message>
    <message>
        <source>MIX:</source>
        <translation>МИКШЕР:</translation>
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
        <translation>V-ХВОСТ.</translation>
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
        <translation>КРИВАЯ THR.</translation>
    </message>
    <message>
        <source>SW:</source>
        <translation>SW:</translation>
    </message>
    <message>
        <source>POSI:</source>
        <translation>ПОЗ:</translation>
    </message>
    <message>
        <source>POINT7:</source>
        <translation>ТОЧКА7:</translation>
    </message>
    <message>
        <source>POINT6:</source>
        <translation>ТОЧКА6:</translation>
    </message>
    <message>
        <source>POINT5:</source>
        <translation>ТОЧКА5:</translation>
    </message>
    <message>
        <source>POINT4:</source>
        <translation>ТОЧКА4:</translation>
    </message>
    <message>
        <source>POINT3:</source>
        <translation>ТОЧКА3:</translation>
    </message>
    <message>
        <source>POINT2:</source>
        <translation>ТОЧКА2:</translation>
    </message>
    <message>
        <source>POINT1:</source>
        <translation>ТОЧКА1:</translation>
    </message>
    <message>
        <source>PIT CURE.</source>
        <translation>КРИВАЯ ШАГА.</translation>
    </message>
    <message>
        <source>D/R,EXP.</source>
        <translation>D/R,EXP.</translation>
    </message>
    <message>
        <source>RATIO:</source>
        <translation>РАСХОД:</translation>
    </message>
    <message>
        <source>EXP:</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>SWASH RING.</source>
        <translation>НАСТРОЙКА SWASH.</translation>
    </message>
    <message>
        <source>SWASH:</source>
        <translation>SWASH:</translation>
    </message>
    <message>
        <source>RATE-AILE:</source>
        <translation>РАСХ-AILE:</translation>
    </message>
    <message>
        <source>RATE-ELEV:</source>
        <translation>РАСХ-ELEV:</translation>
    </message>
    <message>
        <source>RATE-PITC:</source>
        <translation>РАСХ-PITC:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>GYRO SENSE.</source>
        <translation>ЧУВСТВИТЕЛЬНОСТЬ ГИРО.</translation>
    </message>
    <message>
        <source>MIX&#xFF1A;</source>
        <translation>МИКШЕР:</translation>
    </message>
    <message>
        <source>MODE:</source>
        <translation>РЕЖИМ:</translation>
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
        <translation>ФАЗЫ ПОЛЁТА.</translation>
    </message>
    <message>
        <source>-MIX-</source>
        <translation>-МИКС-</translation>
    </message>
    <message>
        <source>-SW-</source>
        <translation>-SW-</translation>
    </message>
    <message>
        <source>-POSI-</source>
        <translation>-ПОЗ-</translation>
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
        <translation>УДЕРЖ. THR:</translation>
    </message>
    <message>
        <source>THR HOLD.</source>
        <translation>УДЕРЖАНИЕ THR.</translation>
    </message>
    <message>
        <source>RATE</source>
        <translation>ЗНАЧ</translation>
    </message>
    <message>
        <source>THRO</source>
        <translation>THRO</translation>
    </message>
    <message>
        <source>RATE:</source>
        <translation>УРОВЕНЬ:</translation>
    </message>
    <message>
        <source>THR CUT.</source>
        <translation>ОТСЕЧКА THR.</translation>
    </message>
    <message>
        <source> THR:</source>
        <translation> THR:</translation>
    </message>
    <message>
        <source>THR IDLE.</source>
        <translation>ХОЛОСТОЙ ХОД THR.</translation>
    </message>
    <message>
        <source>TRIM SET</source>
        <translation>ТРИММЕРЫ</translation>
    </message>
    <message>
        <source>ACRO MENU</source>
        <translation>МЕНЮ ACRO</translation>
    </message>
    <message>
        <source>THR CURE</source>
        <translation>КРИВАЯ THR</translation>
    </message>
    <message>
        <source>PIT CURE</source>
        <translation>КРИВАЯ ШАГА</translation>
    </message>
    <message>
        <source>D/R,EXP</source>
        <translation>D/R,EXP</translation>
    </message>
    <message>
        <source>SWASH RING</source>
        <translation>SWASH</translation>
    </message>
    <message>
        <source>GYRO SENSE</source>
        <translation>ГИРОСКОП</translation>
    </message>
    <message>
        <source>CONDITION</source>
        <translation>ФАЗЫ ПОЛЁТА</translation>
    </message>
    <message>
        <source>THR SET</source>
        <translation>НАСТР. THR</translation>
    </message>
    <message>
        <source>ADVANCE</source>
        <translation>РАСШИРЕННЫЕ</translation>
    </message>
    <message>
        <source>PROG.MIX4</source>
        <translation>МИКШЕР 4</translation>
    </message>
    <message>
        <source>MAS:</source>
        <translation>ВЕДУЩ:</translation>
    </message>
    <message>
        <source>SLA:</source>
        <translation>ВЕДОМ:</translation>
    </message>
    <message>
        <source>OFFSET:</source>
        <translation>СМЕЩ:</translation>
    </message>
    <message>
        <source>UP:</source>
        <translation>ВВЕРХ:</translation>
    </message>
    <message>
        <source>DOWN:</source>
        <translation>ВНИЗ:</translation>
    </message>
    <message>
        <source>PROG.MIX3</source>
        <translation>МИКШЕР 3</translation>
    </message>
    <message>
        <source>PROG.MIX1</source>
        <translation>МИКШЕР 1</translation>
    </message>
    <message>
        <source>PROG.MIX2</source>
        <translation>МИКШЕР 2</translation>
    </message>
    <message>
        <source>PROG.MIX</source>
        <translation>МИКШЕРЫ</translation>
    </message>
    <message>
        <source>ALRM</source>
        <translation>ТРЕВОГИ</translation>
    </message>
    <message>
        <source>TX-ALRM(v):</source>
        <translation>ТРЕВОГА TX(v):</translation>
    </message>
    <message>
        <source>RX-ALARM(v):</source>
        <translation>ТРЕВОГА RX(v):</translation>
    </message>
    <message>
        <source>EXT-ALARM(v):</source>
        <translation>ТРЕВОГА EXT(v):</translation>
    </message>
    <message>
        <source>RSSI-ALARM(dBm):</source>
        <translation>ТРЕВОГА RSSI(dBm):</translation>
    </message>
    <message>
        <source>VERSION/MODE</source>
        <translation>ВЕРСИЯ/РЕЖИМ</translation>
    </message>
    <message>
        <source>STK-MODE:</source>
        <translation>РЕЖИМ СТИКОВ:</translation>
    </message>
    <message>
        <source>TX VERSION:</source>
        <translation>ВЕРСИЯ TX:</translation>
    </message>
    <message>
        <source>PC VERSION:</source>
        <translation>ВЕРСИЯ PC:</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>DATA RESET</source>
        <translation>СБРОС ДАННЫХ</translation>
    </message>
    <message>
        <source>SYSTEM.</source>
        <translation>СИСТЕМА.</translation>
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
        <translation>ЯЗЫК:</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>СИСТЕМА</translation>
    </message>
</context>
</TS>
