<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MainWindow</name>
    <message>
        <source>R7Q&amp;R7QW-V6.0.1</source>
        <translation>R7Q&amp;R7QW-V6.0.1</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>열기</translation>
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
        <translation>리셋</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>WRITE</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>RX:</source>
        <translation>RX:</translation>
    </message>
    <message>
        <source>COND:</source>
        <translation>컨디션:</translation>
    </message>
    <message>
        <source>SERVO</source>
        <translation>서보</translation>
    </message>
    <message>
        <source>NORM</source>
        <translation>정방향</translation>
    </message>
    <message>
        <source>REV</source>
        <translation>역방향</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>REVERSE</source>
        <translation>리버스</translation>
    </message>
    <message>
        <source>SUB-TRIM</source>
        <translation>서브트림</translation>
    </message>
    <message>
        <source>END POINT--L---R---</source>
        <translation>엔드포인트--좌---우---</translation>
    </message>
    <message>
        <source>FAIL SAFE</source>
        <translation>페일세이프</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>딜레이</translation>
    </message>
    <message>
        <source>AUX-CH</source>
        <translation>보조 채널</translation>
    </message>
    <message>
        <source>BASIC</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>TRIM SET.</source>
        <translation>트림 설정.</translation>
    </message>
    <message>
        <source>-STEP-</source>
        <translation>-스텝-</translation>
    </message>
    <message>
        <source>-SWT-</source>
        <translation>-SW-</translation>
    </message>
    <message>
        <source>-TRIM-</source>
        <translation>-트림-</translation>
    </message>
    <message>
        <source>TRIM1 SET:</source>
        <translation>트림1 설정:</translation>
    </message>
    <message>
        <source>TRIM2 SET:</source>
        <translation>트림2 설정:</translation>
    </message>
    <message>
        <source>TRIM3 SET:</source>
        <translation>트림3 설정:</translation>
    </message>
    <message>
        <source>TRIM4 SET:</source>
        <translation>트림4 설정:</translation>
    </message>
    <message>
        <source>INH</source>
        <translation>금지</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>ATTITUDE.</source>
        <translation>자세.</translation>
    </message>
    <message>
        <source>CH:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>ATTI1:</source>
        <translation>자세1:</translation>
    </message>
    <message>
        <source>ATTI2:</source>
        <translation>자세2:</translation>
    </message>
    <message>
        <source>ATTI3:</source>
        <translation>자세3:</translation>
    </message>
    <message>
        <source>ATTI4:</source>
        <translation>자세4:</translation>
    </message>
    <message>
        <source>ATTI5:</source>
        <translation>자세5:</translation>
    </message>
    <message>
        <source>ATTI6:</source>
        <translation>자세6:</translation>
    </message>
    <message>
        <source>ELEVON.</source>
        <translation>엘레본.</translation>
    </message>
    <message>
        <source>MIX:</source>
        <translation>믹스:</translation>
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
        <translation>V테일.</translation>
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
        <translation>THR 커브.</translation>
    </message>
    <message>
        <source>SW:</source>
        <translation>스위치:</translation>
    </message>
    <message>
        <source>POSI:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>POINT7:</source>
        <translation>포인트7:</translation>
    </message>
    <message>
        <source>POINT6:</source>
        <translation>포인트6:</translation>
    </message>
    <message>
        <source>POINT5:</source>
        <translation>포인트5:</translation>
    </message>
    <message>
        <source>POINT4:</source>
        <translation>포인트4:</translation>
    </message>
    <message>
        <source>POINT3:</source>
        <translation>포인트3:</translation>
    </message>
    <message>
        <source>POINT2:</source>
        <translation>포인트2:</translation>
    </message>
    <message>
        <source>POINT1:</source>
        <translation>포인트1:</translation>
    </message>
    <message>
        <source>PIT CURE.</source>
        <translation>피치 커브.</translation>
    </message>
    <message>
        <source>D/R,EXP.</source>
        <translation>D/R,EXP.</translation>
    </message>
    <message>
        <source>RATIO:</source>
        <translation>비율:</translation>
    </message>
    <message>
        <source>EXP:</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>SWASH RING.</source>
        <translation>경사판.</translation>
    </message>
    <message>
        <source>SWASH:</source>
        <translation>경사판:</translation>
    </message>
    <message>
        <source>RATE-AILE:</source>
        <translation>AILE 레이트:</translation>
    </message>
    <message>
        <source>RATE-ELEV:</source>
        <translation>ELEV 레이트:</translation>
    </message>
    <message>
        <source>RATE-PITC:</source>
        <translation>PITC 레이트:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>GYRO SENSE.</source>
        <translation>자이로 감도.</translation>
    </message>
    <message>
        <source>MIX&#xFF1A;</source>
        <translation>믹스:</translation>
    </message>
    <message>
        <source>MODE:</source>
        <translation>모드:</translation>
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
        <translation>컨디션.</translation>
    </message>
    <message>
        <source>-MIX-</source>
        <translation>-믹스-</translation>
    </message>
    <message>
        <source>-SW-</source>
        <translation>-SW-</translation>
    </message>
    <message>
        <source>-POSI-</source>
        <translation>-위치-</translation>
    </message>
    <message>
        <source>IDLE-UP1:</source>
        <translation>아이들업1:</translation>
    </message>
    <message>
        <source>IDLE-UP2:</source>
        <translation>아이들업2:</translation>
    </message>
    <message>
        <source>IDLE-UP3:</source>
        <translation>아이들업3:</translation>
    </message>
    <message>
        <source>THR-HOLD:</source>
        <translation>THR 홀드:</translation>
    </message>
    <message>
        <source>THR HOLD.</source>
        <translation>THR 홀드.</translation>
    </message>
    <message>
        <source>RATE</source>
        <translation>레이트</translation>
    </message>
    <message>
        <source>THRO</source>
        <translation>THRO</translation>
    </message>
    <message>
        <source>RATE:</source>
        <translation>레이트:</translation>
    </message>
    <message>
        <source>THR CUT.</source>
        <translation>THR 컷.</translation>
    </message>
    <message>
        <source> THR:</source>
        <translation> THR:</translation>
    </message>
    <message>
        <source>THR IDLE.</source>
        <translation>THR 아이들.</translation>
    </message>
    <message>
        <source>TRIM SET</source>
        <translation>트림 설정</translation>
    </message>
    <message>
        <source>ACRO MENU</source>
        <translation>비행기 메뉴</translation>
    </message>
    <message>
        <source>THR CURE</source>
        <translation>THR 커브</translation>
    </message>
    <message>
        <source>PIT CURE</source>
        <translation>피치 커브</translation>
    </message>
    <message>
        <source>D/R,EXP</source>
        <translation>D/R,EXP</translation>
    </message>
    <message>
        <source>SWASH RING</source>
        <translation>경사판</translation>
    </message>
    <message>
        <source>GYRO SENSE</source>
        <translation>자이로 감도</translation>
    </message>
    <message>
        <source>CONDITION</source>
        <translation>컨디션</translation>
    </message>
    <message>
        <source>THR SET</source>
        <translation>THR 설정</translation>
    </message>
    <message>
        <source>ADVANCE</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>PROG.MIX4</source>
        <translation>프로그램 믹스4</translation>
    </message>
    <message>
        <source>MAS:</source>
        <translation>마스터:</translation>
    </message>
    <message>
        <source>SLA:</source>
        <translation>슬레이브:</translation>
    </message>
    <message>
        <source>OFFSET:</source>
        <translation>오프셋:</translation>
    </message>
    <message>
        <source>UP:</source>
        <translation>위:</translation>
    </message>
    <message>
        <source>DOWN:</source>
        <translation>아래:</translation>
    </message>
    <message>
        <source>PROG.MIX3</source>
        <translation>프로그램 믹스3</translation>
    </message>
    <message>
        <source>PROG.MIX1</source>
        <translation>프로그램 믹스1</translation>
    </message>
    <message>
        <source>PROG.MIX2</source>
        <translation>프로그램 믹스2</translation>
    </message>
    <message>
        <source>PROG.MIX</source>
        <translation>프로그램 믹스</translation>
    </message>
    <message>
        <source>ALRM</source>
        <translation>경보</translation>
    </message>
    <message>
        <source>TX-ALRM(v):</source>
        <translation>TX 경보(v):</translation>
    </message>
    <message>
        <source>RX-ALARM(v):</source>
        <translation>RX 경보(v):</translation>
    </message>
    <message>
        <source>EXT-ALARM(v):</source>
        <translation>EXT 경보(v):</translation>
    </message>
    <message>
        <source>RSSI-ALARM(dBm):</source>
        <translation>RSSI 경보(dBm):</translation>
    </message>
    <message>
        <source>VERSION/MODE</source>
        <translation>버전/모드</translation>
    </message>
    <message>
        <source>STK-MODE:</source>
        <translation>스틱 모드:</translation>
    </message>
    <message>
        <source>TX VERSION:</source>
        <translation>TX 버전:</translation>
    </message>
    <message>
        <source>PC VERSION:</source>
        <translation>PC 버전:</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>DATA RESET</source>
        <translation>데이터 리셋</translation>
    </message>
    <message>
        <source>SYSTEM.</source>
        <translation>시스템.</translation>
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
        <translation>언어:</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>시스템</translation>
    </message>
</context>
</TS>
