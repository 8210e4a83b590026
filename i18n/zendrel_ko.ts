<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CcCode</name>
    <message>
        <source>International Telephone Country Code</source>
        <translation>국제 전화 국가 번호</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar item that opens the help at once; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Country code</source>
        <extracomment>Caption of the frame around the whole window: the telephone country code (81 for Japan) that the window composes.</extracomment>
        <translation>국가 번호</translation>
    </message>
    <message>
        <source>Source country</source>
        <extracomment>Label above the list of the countries a call is dialled from (161 pixels wide).</extracomment>
        <translation>발신 국가</translation>
    </message>
    <message>
        <source>Select Source Country</source>
        <extracomment>Shown in the source list&apos;s field until a country is chosen.</extracomment>
        <translation>발신 국가 선택</translation>
    </message>
    <message>
        <source>Destination country</source>
        <extracomment>Label above the list of the countries a call goes to (161 pixels wide).</extracomment>
        <translation>수신 국가</translation>
    </message>
    <message>
        <source>Select Destination Country</source>
        <extracomment>Shown in the destination list&apos;s field until a country is chosen.</extracomment>
        <translation>수신 국가 선택</translation>
    </message>
    <message>
        <source>Dial this number first </source>
        <extracomment>Label above the composed digits (113 pixels wide); they are dialled before the area code. The English ends in a blank; a translation need not.</extracomment>
        <translation>먼저 누를 번호</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>Button that composes the digits to dial; only 49 pixels wide.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CcHelp</name>
    <message>
        <source>Dialing sequence of international telephone number:
 Source country code         +        011-
 Destination country code    +        81-
 Domestic long distance code +        (0)-
 Domestic area code          +        3-
 Domestic station code       +        3456-
 Domestic telephone code              7890</source>
        <extracomment>The help is shown in a fixed-pitch font in a box 54 columns wide (a CJK character takes two): keep every line within it, and the &quot;+&quot; and the digits of all six rows lined up in their columns. The digits are those of the other paragraphs.</extracomment>
        <translation>국제 전화번호를 누르는 순서:
 발신국 접속 번호            +        011-
 수신국 국가 번호            +        81-
 장거리 접두 번호            +        (0)-
 국내의 지역 번호            +        3-
 국내의 전화 국번            +        3456-
 개별 가입자 번호                     7890</translation>
    </message>
    <message>
        <source>Utility function:
 Source country code, destination country code,
 and domestic long distance code enclosed by
 parenthesis, 011-81-(0)- in the example above,
 are generated based upon both source and destination
 country information given.</source>
        <extracomment>Help paragraph in a box 54 columns wide (a CJK character takes two); break the lines to fit and indent them by one blank. &quot;Source country code&quot; is the international access code dialled in the source country, as in the first paragraph.</extracomment>
        <translation>기능:
 발신국 접속 번호, 수신국 국가 번호, 그리고 괄호로
 묶은 장거리 접두 번호(위의 예에서는 011-81-(0)-)를
 지정한 발신국과 수신국에 따라 만들어 줍니다.</translation>
    </message>
    <message>
        <source>Examples:
(A) International call (from USA to Japan)
  Dial 011-81-3-3456-7890.</source>
        <extracomment>Help paragraph in a box 54 columns wide (a CJK character takes two).</extracomment>
        <translation>예:
(A) 국제 전화 (미국에서 일본으로)
  011-81-3-3456-7890을 누릅니다.</translation>
    </message>
    <message>
        <source>(B) Domestic long distance call (from outside of
  Tokyo, Japan to Tokyo, Japan)
  Dial 0-3-3456-7890.</source>
        <extracomment>Help paragraph in a box 54 columns wide (a CJK character takes two).</extracomment>
        <translation>(B) 국내 시외 전화 (도쿄 밖의 일본 국내에서
  도쿄로)
  0-3-3456-7890을 누릅니다.</translation>
    </message>
    <message>
        <source>(C) Domestic local call (within Tokyo)
  Dial 3456-7890.</source>
        <extracomment>Help paragraph in a box 54 columns wide (a CJK character takes two).</extracomment>
        <translation>(C) 시내 전화 (도쿄 안에서)
  3456-7890을 누릅니다.</translation>
    </message>
    <message>
        <source>~ (tilde) denotes to wait until tone is returned.</source>
        <extracomment>Last line of the help, in a box 54 columns wide (a CJK character takes two).</extracomment>
        <translation>~ (물결표)는 신호음이 들릴 때까지 기다리라는 뜻입니다.</translation>
    </message>
</context>
<context>
    <name>Country</name>
    <message>
        <source>Afghanistan</source>
        <translatorcomment>ISO 3166-1 AF, from iso-codes 4.15.0</translatorcomment>
        <translation>아프가니스탄</translation>
    </message>
    <message>
        <source>Albania</source>
        <translatorcomment>ISO 3166-1 AL, from iso-codes 4.15.0</translatorcomment>
        <translation>알바니아</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translatorcomment>ISO 3166-1 DZ, from iso-codes 4.15.0</translatorcomment>
        <translation>알제리</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translatorcomment>ISO 3166-1 AS, from iso-codes 4.15.0</translatorcomment>
        <translation>아메리칸사모아</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translatorcomment>ISO 3166-1 AD, from iso-codes 4.15.0</translatorcomment>
        <translation>안도라</translation>
    </message>
    <message>
        <source>Angola</source>
        <translatorcomment>ISO 3166-1 AO, from iso-codes 4.15.0</translatorcomment>
        <translation>앙골라</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translatorcomment>ISO 3166-1 AI, from iso-codes 4.15.0</translatorcomment>
        <translation>앵귈라</translation>
    </message>
    <message>
        <source>Antigua</source>
        <translation>앤티가</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translatorcomment>ISO 3166-1 AR, from iso-codes 4.15.0</translatorcomment>
        <translation>아르헨티나</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translatorcomment>ISO 3166-1 AM, from iso-codes 4.15.0</translatorcomment>
        <translation>아르메니아</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translatorcomment>ISO 3166-1 AW, from iso-codes 4.15.0</translatorcomment>
        <translation>아루바</translation>
    </message>
    <message>
        <source>Ascension Island</source>
        <translation>어센션섬</translation>
    </message>
    <message>
        <source>Australia (Voice)</source>
        <extracomment>Australia&apos;s access code for voice calls.</extracomment>
        <translation>오스트레일리아 (음성)</translation>
    </message>
    <message>
        <source>Australia (Fax)</source>
        <translation>오스트레일리아 (팩스)</translation>
    </message>
    <message>
        <source>Australia (Bulk)</source>
        <extracomment>Australia&apos;s access code for bulk calls.</extracomment>
        <translation>오스트레일리아 (대량)</translation>
    </message>
    <message>
        <source>Austria</source>
        <translatorcomment>ISO 3166-1 AT, from iso-codes 4.15.0</translatorcomment>
        <translation>오스트리아</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translatorcomment>ISO 3166-1 AZ, from iso-codes 4.15.0</translatorcomment>
        <translation>아제르바이잔</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translatorcomment>ISO 3166-1 BS, from iso-codes 4.15.0</translatorcomment>
        <translation>바하마</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translatorcomment>ISO 3166-1 BH, from iso-codes 4.15.0</translatorcomment>
        <translation>바레인</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translatorcomment>ISO 3166-1 BD, from iso-codes 4.15.0</translatorcomment>
        <translation>방글라데시</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translatorcomment>ISO 3166-1 BB, from iso-codes 4.15.0</translatorcomment>
        <translation>바베이도스</translation>
    </message>
    <message>
        <source>Barbuda</source>
        <translation>바부다</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translatorcomment>ISO 3166-1 BY, from iso-codes 4.15.0</translatorcomment>
        <translation>벨라루스</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translatorcomment>ISO 3166-1 BE, from iso-codes 4.15.0</translatorcomment>
        <translation>벨기에</translation>
    </message>
    <message>
        <source>Belize</source>
        <translatorcomment>ISO 3166-1 BZ, from iso-codes 4.15.0</translatorcomment>
        <translation>벨리즈</translation>
    </message>
    <message>
        <source>Benin</source>
        <translatorcomment>ISO 3166-1 BJ, from iso-codes 4.15.0</translatorcomment>
        <translation>베냉</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translatorcomment>ISO 3166-1 BM, from iso-codes 4.15.0</translatorcomment>
        <translation>버뮤다</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translatorcomment>ISO 3166-1 BT, from iso-codes 4.15.0</translatorcomment>
        <translation>부탄</translation>
    </message>
    <message>
        <source>Bolivia (Entel)</source>
        <extracomment>A carrier&apos;s access code; carriers keep their own names.</extracomment>
        <translation>볼리비아 (Entel)</translation>
    </message>
    <message>
        <source>Bolivia (AES Communications)</source>
        <translation>볼리비아 (AES Communications)</translation>
    </message>
    <message>
        <source>Bolivia (Teledata)</source>
        <translation>볼리비아 (Teledata)</translation>
    </message>
    <message>
        <source>Bolivia (Boliviatel)</source>
        <translation>볼리비아 (Boliviatel)</translation>
    </message>
    <message>
        <source>Bosnia &amp; Herzegovina</source>
        <translatorcomment>ISO 3166-1 BA, from iso-codes 4.15.0</translatorcomment>
        <translation>보스니아 헤르체고비나</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translatorcomment>ISO 3166-1 BW, from iso-codes 4.15.0</translatorcomment>
        <translation>보츠와나</translation>
    </message>
    <message>
        <source>Brazil (Embratel)</source>
        <translation>브라질 (Embratel)</translation>
    </message>
    <message>
        <source>Brazil (Intelig)</source>
        <translation>브라질 (Intelig)</translation>
    </message>
    <message>
        <source>Brazil (Mobile phones)</source>
        <translation>브라질 (휴대 전화)</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translatorcomment>ISO 3166-1 VG, from iso-codes 4.15.0</translatorcomment>
        <translation>버진 제도, 영국령</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translatorcomment>ISO 3166-1 BN, from iso-codes 4.15.0</translatorcomment>
        <translation>브루나이 다루살람</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translatorcomment>ISO 3166-1 BG, from iso-codes 4.15.0</translatorcomment>
        <translation>불가리아</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translatorcomment>ISO 3166-1 BF, from iso-codes 4.15.0</translatorcomment>
        <translation>부르키나파소</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translatorcomment>ISO 3166-1 BI, from iso-codes 4.15.0</translatorcomment>
        <translation>부룬디</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translatorcomment>ISO 3166-1 KH, from iso-codes 4.15.0</translatorcomment>
        <translation>캄보디아</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translatorcomment>ISO 3166-1 CM, from iso-codes 4.15.0</translatorcomment>
        <translation>카메룬</translation>
    </message>
    <message>
        <source>Canada</source>
        <translatorcomment>ISO 3166-1 CA, from iso-codes 4.15.0</translatorcomment>
        <translation>캐나다</translation>
    </message>
    <message>
        <source>Cape Verde Islands</source>
        <translatorcomment>ISO 3166-1 CV, from iso-codes 4.15.0</translatorcomment>
        <translation>카보베르데</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translatorcomment>ISO 3166-1 KY, from iso-codes 4.15.0</translatorcomment>
        <translation>케이맨 제도</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translatorcomment>ISO 3166-1 CF, from iso-codes 4.15.0</translatorcomment>
        <translation>중앙아프리카 공화국</translation>
    </message>
    <message>
        <source>Chad</source>
        <translatorcomment>ISO 3166-1 TD, from iso-codes 4.15.0</translatorcomment>
        <translation>차드</translation>
    </message>
    <message>
        <source>Chatham Island</source>
        <translation>채텀섬</translation>
    </message>
    <message>
        <source>Chile</source>
        <translatorcomment>ISO 3166-1 CL, from iso-codes 4.15.0</translatorcomment>
        <translation>칠레</translation>
    </message>
    <message>
        <source>China</source>
        <translatorcomment>ISO 3166-1 CN, from iso-codes 4.15.0</translatorcomment>
        <translation>중국</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translatorcomment>ISO 3166-1 CX, from iso-codes 4.15.0</translatorcomment>
        <translation>크리스마스 섬</translation>
    </message>
    <message>
        <source>Cocos-Keeling Islands</source>
        <translatorcomment>ISO 3166-1 CC, from iso-codes 4.15.0</translatorcomment>
        <translation>코코스 제도</translation>
    </message>
    <message>
        <source>Colombia (Orbitel)</source>
        <translation>콜롬비아 (Orbitel)</translation>
    </message>
    <message>
        <source>Colombia (ETB/Mundo)</source>
        <translation>콜롬비아 (ETB/Mundo)</translation>
    </message>
    <message>
        <source>Colombia (Telecom)</source>
        <translation>콜롬비아 (Telecom)</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translatorcomment>ISO 3166-1 KM, from iso-codes 4.15.0</translatorcomment>
        <translation>코모로</translation>
    </message>
    <message>
        <source>Congo</source>
        <translatorcomment>ISO 3166-1 CG, from iso-codes 4.15.0</translatorcomment>
        <translation>콩고</translation>
    </message>
    <message>
        <source>Congo (Zaire)</source>
        <translatorcomment>ISO 3166-1 CD, from iso-codes 4.15.0</translatorcomment>
        <translation>콩고 민주 공화국</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translatorcomment>ISO 3166-1 CK, from iso-codes 4.15.0</translatorcomment>
        <translation>쿡 제도</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translatorcomment>ISO 3166-1 CR, from iso-codes 4.15.0</translatorcomment>
        <translation>코스타리카</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translatorcomment>ISO 3166-1 HR, from iso-codes 4.15.0</translatorcomment>
        <translation>크로아티아</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translatorcomment>ISO 3166-1 CU, from iso-codes 4.15.0</translatorcomment>
        <translation>쿠바</translation>
    </message>
    <message>
        <source>Curaçao</source>
        <translatorcomment>ISO 3166-1 CW, from iso-codes 4.15.0</translatorcomment>
        <translation>퀴라소</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translatorcomment>ISO 3166-1 CY, from iso-codes 4.15.0</translatorcomment>
        <translation>키프로스</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translatorcomment>ISO 3166-1 CZ, from iso-codes 4.15.0</translatorcomment>
        <translation>체코</translation>
    </message>
    <message>
        <source>Czech Republic ()</source>
        <extracomment>A further access code of the country, of a carrier the list does not name: keep the empty parentheses.</extracomment>
        <translation>체코 ()</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translatorcomment>ISO 3166-1 DK, from iso-codes 4.15.0</translatorcomment>
        <translation>덴마크</translation>
    </message>
    <message>
        <source>Diego Garcia</source>
        <translation>디에고가르시아</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translatorcomment>ISO 3166-1 DJ, from iso-codes 4.15.0</translatorcomment>
        <translation>지부티</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translatorcomment>ISO 3166-1 DM, from iso-codes 4.15.0</translatorcomment>
        <translation>도미니카 연방</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translatorcomment>ISO 3166-1 DO, from iso-codes 4.15.0</translatorcomment>
        <translation>도미니카 공화국</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translatorcomment>ISO 3166-1 TL, from iso-codes 4.15.0</translatorcomment>
        <translation>동티모르</translation>
    </message>
    <message>
        <source>Easter Island</source>
        <translation>이스터섬</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translatorcomment>ISO 3166-1 EC, from iso-codes 4.15.0</translatorcomment>
        <translation>에콰도르</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translatorcomment>ISO 3166-1 EG, from iso-codes 4.15.0</translatorcomment>
        <translation>이집트</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translatorcomment>ISO 3166-1 GQ, from iso-codes 4.15.0</translatorcomment>
        <translation>적도 기니</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translatorcomment>ISO 3166-1 ER, from iso-codes 4.15.0</translatorcomment>
        <translation>에리트레아</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translatorcomment>ISO 3166-1 EE, from iso-codes 4.15.0</translatorcomment>
        <translation>에스토니아</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translatorcomment>ISO 3166-1 ET, from iso-codes 4.15.0</translatorcomment>
        <translation>에티오피아</translation>
    </message>
    <message>
        <source>Faeroe Islands</source>
        <translatorcomment>ISO 3166-1 FO, from iso-codes 4.15.0</translatorcomment>
        <translation>페로 제도</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translatorcomment>ISO 3166-1 FK, from iso-codes 4.15.0</translatorcomment>
        <translation>포클랜드 제도 (말비나스)</translation>
    </message>
    <message>
        <source>Fiji Islands</source>
        <translatorcomment>ISO 3166-1 FJ, from iso-codes 4.15.0</translatorcomment>
        <translation>피지</translation>
    </message>
    <message>
        <source>Finland</source>
        <translatorcomment>ISO 3166-1 FI, from iso-codes 4.15.0</translatorcomment>
        <translation>핀란드</translation>
    </message>
    <message>
        <source>Finland ()</source>
        <extracomment>A further access code of the country, of a carrier the list does not name: keep the empty parentheses.</extracomment>
        <translation>핀란드 ()</translation>
    </message>
    <message>
        <source>France (France Telecom)</source>
        <translation>프랑스 (France Telecom)</translation>
    </message>
    <message>
        <source>France (Tele 2)</source>
        <translation>프랑스 (Tele 2)</translation>
    </message>
    <message>
        <source>France (Omnicom)</source>
        <translation>프랑스 (Omnicom)</translation>
    </message>
    <message>
        <source>France (LE 7 Cegetel)</source>
        <translation>프랑스 (LE 7 Cegetel)</translation>
    </message>
    <message>
        <source>France (9 Telecom)</source>
        <translation>프랑스 (9 Telecom)</translation>
    </message>
    <message>
        <source>French Antilles</source>
        <translation>프랑스령 앤틸리스</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translatorcomment>ISO 3166-1 GF, from iso-codes 4.15.0</translatorcomment>
        <translation>프랑스령 기아나</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translatorcomment>ISO 3166-1 PF, from iso-codes 4.15.0</translatorcomment>
        <translation>프랑스령 폴리네시아</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translatorcomment>ISO 3166-1 GA, from iso-codes 4.15.0</translatorcomment>
        <translation>가봉</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translatorcomment>ISO 3166-1 GM, from iso-codes 4.15.0</translatorcomment>
        <translation>감비아</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translatorcomment>ISO 3166-1 GE, from iso-codes 4.15.0</translatorcomment>
        <translation>조지아</translation>
    </message>
    <message>
        <source>Germany</source>
        <translatorcomment>ISO 3166-1 DE, from iso-codes 4.15.0</translatorcomment>
        <translation>독일</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translatorcomment>ISO 3166-1 GH, from iso-codes 4.15.0</translatorcomment>
        <translation>가나</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translatorcomment>ISO 3166-1 GI, from iso-codes 4.15.0</translatorcomment>
        <translation>지브롤터</translation>
    </message>
    <message>
        <source>Greece</source>
        <translatorcomment>ISO 3166-1 GR, from iso-codes 4.15.0</translatorcomment>
        <translation>그리스</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translatorcomment>ISO 3166-1 GL, from iso-codes 4.15.0</translatorcomment>
        <translation>그린란드</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translatorcomment>ISO 3166-1 GD, from iso-codes 4.15.0</translatorcomment>
        <translation>그레나다</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translatorcomment>ISO 3166-1 GP, from iso-codes 4.15.0</translatorcomment>
        <translation>과들루프</translation>
    </message>
    <message>
        <source>Guam</source>
        <translatorcomment>ISO 3166-1 GU, from iso-codes 4.15.0</translatorcomment>
        <translation>괌</translation>
    </message>
    <message>
        <source>Guantanamo Bay</source>
        <translation>관타나모만</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translatorcomment>ISO 3166-1 GT, from iso-codes 4.15.0</translatorcomment>
        <translation>과테말라</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translatorcomment>ISO 3166-1 GW, from iso-codes 4.15.0</translatorcomment>
        <translation>기니비사우</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translatorcomment>ISO 3166-1 GN, from iso-codes 4.15.0</translatorcomment>
        <translation>기니</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translatorcomment>ISO 3166-1 GY, from iso-codes 4.15.0</translatorcomment>
        <translation>가이아나</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translatorcomment>ISO 3166-1 HT, from iso-codes 4.15.0</translatorcomment>
        <translation>아이티</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translatorcomment>ISO 3166-1 HN, from iso-codes 4.15.0</translatorcomment>
        <translation>온두라스</translation>
    </message>
    <message>
        <source>Hong Kong (HKCWT)</source>
        <translation>홍콩 (HKCWT)</translation>
    </message>
    <message>
        <source>Hong Kong (New World)</source>
        <translation>홍콩 (New World)</translation>
    </message>
    <message>
        <source>Hong Kong (Hutchison)</source>
        <translation>홍콩 (Hutchison)</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translatorcomment>ISO 3166-1 HU, from iso-codes 4.15.0</translatorcomment>
        <translation>헝가리</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translatorcomment>ISO 3166-1 IS, from iso-codes 4.15.0</translatorcomment>
        <translation>아이슬란드</translation>
    </message>
    <message>
        <source>India</source>
        <translatorcomment>ISO 3166-1 IN, from iso-codes 4.15.0</translatorcomment>
        <translation>인도</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translatorcomment>ISO 3166-1 ID, from iso-codes 4.15.0</translatorcomment>
        <translation>인도네시아</translation>
    </message>
    <message>
        <source>Indonesia ()</source>
        <extracomment>A further access code of the country, of a carrier the list does not name: keep the empty parentheses.</extracomment>
        <translation>인도네시아 ()</translation>
    </message>
    <message>
        <source>Iran</source>
        <translatorcomment>ISO 3166-1 IR, from iso-codes 4.15.0</translatorcomment>
        <translation>이란 이슬람 공화국</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translatorcomment>ISO 3166-1 IQ, from iso-codes 4.15.0</translatorcomment>
        <translation>이라크</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translatorcomment>ISO 3166-1 IE, from iso-codes 4.15.0</translatorcomment>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Ireland (North)</source>
        <extracomment>Northern Ireland.</extracomment>
        <translation>북아일랜드</translation>
    </message>
    <message>
        <source>Israel</source>
        <translatorcomment>ISO 3166-1 IL, from iso-codes 4.15.0</translatorcomment>
        <translation>이스라엘</translation>
    </message>
    <message>
        <source>Israel (Golden Lines)</source>
        <translation>이스라엘 (Golden Lines)</translation>
    </message>
    <message>
        <source>Israel (Barak)</source>
        <translation>이스라엘 (Barak)</translation>
    </message>
    <message>
        <source>Israel (Bezeq)</source>
        <translation>이스라엘 (Bezeq)</translation>
    </message>
    <message>
        <source>Italy</source>
        <translatorcomment>ISO 3166-1 IT, from iso-codes 4.15.0</translatorcomment>
        <translation>이탈리아</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translatorcomment>ISO 3166-1 CI, from iso-codes 4.15.0</translatorcomment>
        <translation>코트디부아르</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translatorcomment>ISO 3166-1 JM, from iso-codes 4.15.0</translatorcomment>
        <translation>자메이카</translation>
    </message>
    <message>
        <source>Japan (KDD)</source>
        <translation>일본 (KDD)</translation>
    </message>
    <message>
        <source>Japan (Myline/Myline Plus)</source>
        <translation>일본 (Myline/Myline Plus)</translation>
    </message>
    <message>
        <source>Japan (Cable &amp; Wireless IDC)</source>
        <translation>일본 (Cable &amp; Wireless IDC)</translation>
    </message>
    <message>
        <source>Japan (Japan Telecom)</source>
        <translation>일본 (Japan Telecom)</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translatorcomment>ISO 3166-1 JO, from iso-codes 4.15.0</translatorcomment>
        <translation>요르단</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translatorcomment>ISO 3166-1 KZ, from iso-codes 4.15.0</translatorcomment>
        <translation>카자흐스탄</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translatorcomment>ISO 3166-1 KE, from iso-codes 4.15.0</translatorcomment>
        <translation>케냐</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translatorcomment>ISO 3166-1 KI, from iso-codes 4.15.0</translatorcomment>
        <translation>키리바시</translation>
    </message>
    <message>
        <source>Korea (North)</source>
        <translatorcomment>ISO 3166-1 KP, from iso-codes 4.15.0</translatorcomment>
        <translation>조선민주주의인민공화국</translation>
    </message>
    <message>
        <source>Korea (South)</source>
        <translatorcomment>ISO 3166-1 KR, from iso-codes 4.15.0</translatorcomment>
        <translation>대한민국</translation>
    </message>
    <message>
        <source>Korea (South) ()</source>
        <extracomment>A further access code of the country, of a carrier the list does not name: keep the empty parentheses.</extracomment>
        <translation>대한민국 ()</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translatorcomment>ISO 3166-1 KW, from iso-codes 4.15.0</translatorcomment>
        <translation>쿠웨이트</translation>
    </message>
    <message>
        <source>Kyrgyz Republic</source>
        <translatorcomment>ISO 3166-1 KG, from iso-codes 4.15.0</translatorcomment>
        <translation>키르기스스탄</translation>
    </message>
    <message>
        <source>Laos</source>
        <translatorcomment>ISO 3166-1 LA, from iso-codes 4.15.0</translatorcomment>
        <translation>라오 인민 민주주의 공화국</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translatorcomment>ISO 3166-1 LV, from iso-codes 4.15.0</translatorcomment>
        <translation>라트비아</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translatorcomment>ISO 3166-1 LB, from iso-codes 4.15.0</translatorcomment>
        <translation>레바논</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translatorcomment>ISO 3166-1 LS, from iso-codes 4.15.0</translatorcomment>
        <translation>레소토</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translatorcomment>ISO 3166-1 LR, from iso-codes 4.15.0</translatorcomment>
        <translation>라이베리아</translation>
    </message>
    <message>
        <source>Libya</source>
        <translatorcomment>ISO 3166-1 LY, from iso-codes 4.15.0</translatorcomment>
        <translation>리비아</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translatorcomment>ISO 3166-1 LI, from iso-codes 4.15.0</translatorcomment>
        <translation>리히텐슈타인</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translatorcomment>ISO 3166-1 LT, from iso-codes 4.15.0</translatorcomment>
        <translation>리투아니아</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translatorcomment>ISO 3166-1 LU, from iso-codes 4.15.0</translatorcomment>
        <translation>룩셈부르크</translation>
    </message>
    <message>
        <source>Macau</source>
        <translatorcomment>ISO 3166-1 MO, from iso-codes 4.15.0</translatorcomment>
        <translation>마카오</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translatorcomment>ISO 3166-1 MK, from iso-codes 4.15.0</translatorcomment>
        <translation>북마케도니아</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translatorcomment>ISO 3166-1 MG, from iso-codes 4.15.0</translatorcomment>
        <translation>마다가스카르</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translatorcomment>ISO 3166-1 MW, from iso-codes 4.15.0</translatorcomment>
        <translation>말라위</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translatorcomment>ISO 3166-1 MY, from iso-codes 4.15.0</translatorcomment>
        <translation>말레이시아</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translatorcomment>ISO 3166-1 MV, from iso-codes 4.15.0</translatorcomment>
        <translation>몰디브</translation>
    </message>
    <message>
        <source>Mali Republic</source>
        <translatorcomment>ISO 3166-1 ML, from iso-codes 4.15.0</translatorcomment>
        <translation>말리</translation>
    </message>
    <message>
        <source>Malta</source>
        <translatorcomment>ISO 3166-1 MT, from iso-codes 4.15.0</translatorcomment>
        <translation>몰타</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translatorcomment>ISO 3166-1 MH, from iso-codes 4.15.0</translatorcomment>
        <translation>마셜 제도</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translatorcomment>ISO 3166-1 MQ, from iso-codes 4.15.0</translatorcomment>
        <translation>마르티니크</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translatorcomment>ISO 3166-1 MR, from iso-codes 4.15.0</translatorcomment>
        <translation>모리타니</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translatorcomment>ISO 3166-1 MU, from iso-codes 4.15.0</translatorcomment>
        <translation>모리셔스</translation>
    </message>
    <message>
        <source>Mayotte Island</source>
        <translatorcomment>ISO 3166-1 YT, from iso-codes 4.15.0</translatorcomment>
        <translation>마요트</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translatorcomment>ISO 3166-1 MX, from iso-codes 4.15.0</translatorcomment>
        <translation>멕시코</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translatorcomment>ISO 3166-1 FM, from iso-codes 4.15.0</translatorcomment>
        <translation>미크로네시아 연방</translation>
    </message>
    <message>
        <source>Midway Island</source>
        <translatorcomment>ISO 3166-3 MIUM, from iso-codes 4.15.0</translatorcomment>
        <translation>미드웨이 제도</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translatorcomment>ISO 3166-1 MD, from iso-codes 4.15.0</translatorcomment>
        <translation>몰도바</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translatorcomment>ISO 3166-1 MC, from iso-codes 4.15.0</translatorcomment>
        <translation>모나코</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translatorcomment>ISO 3166-1 MN, from iso-codes 4.15.0</translatorcomment>
        <translation>몽골</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translatorcomment>ISO 3166-1 MS, from iso-codes 4.15.0</translatorcomment>
        <translation>몬트세랫</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translatorcomment>ISO 3166-1 MA, from iso-codes 4.15.0</translatorcomment>
        <translation>모로코</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translatorcomment>ISO 3166-1 MZ, from iso-codes 4.15.0</translatorcomment>
        <translation>모잠비크</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translatorcomment>ISO 3166-1 MM, from iso-codes 4.15.0</translatorcomment>
        <translation>미얀마</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translatorcomment>ISO 3166-1 NA, from iso-codes 4.15.0</translatorcomment>
        <translation>나미비아</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translatorcomment>ISO 3166-1 NR, from iso-codes 4.15.0</translatorcomment>
        <translation>나우루</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translatorcomment>ISO 3166-1 NP, from iso-codes 4.15.0</translatorcomment>
        <translation>네팔</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translatorcomment>ISO 3166-1 NL, from iso-codes 4.15.0</translatorcomment>
        <translation>네덜란드</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translatorcomment>ISO 3166-3 ANHH, from iso-codes 4.15.0</translatorcomment>
        <translation>네덜란드령 앤틸레스 열도</translation>
    </message>
    <message>
        <source>Nevis</source>
        <translation>네비스섬</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translatorcomment>ISO 3166-1 NC, from iso-codes 4.15.0</translatorcomment>
        <translation>누벨칼레도니</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translatorcomment>ISO 3166-1 NZ, from iso-codes 4.15.0</translatorcomment>
        <translation>뉴질랜드</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translatorcomment>ISO 3166-1 NI, from iso-codes 4.15.0</translatorcomment>
        <translation>니카라과</translation>
    </message>
    <message>
        <source>Niger</source>
        <translatorcomment>ISO 3166-1 NE, from iso-codes 4.15.0</translatorcomment>
        <translation>니제르</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translatorcomment>ISO 3166-1 NG, from iso-codes 4.15.0</translatorcomment>
        <translation>나이지리아</translation>
    </message>
    <message>
        <source>Niue</source>
        <translatorcomment>ISO 3166-1 NU, from iso-codes 4.15.0</translatorcomment>
        <translation>니우에</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translatorcomment>ISO 3166-1 NF, from iso-codes 4.15.0</translatorcomment>
        <translation>노퍽 섬</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translatorcomment>ISO 3166-1 MP, from iso-codes 4.15.0</translatorcomment>
        <translation>북마리아나 제도</translation>
    </message>
    <message>
        <source>Norway</source>
        <translatorcomment>ISO 3166-1 NO, from iso-codes 4.15.0</translatorcomment>
        <translation>노르웨이</translation>
    </message>
    <message>
        <source>Oman</source>
        <translatorcomment>ISO 3166-1 OM, from iso-codes 4.15.0</translatorcomment>
        <translation>오만</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translatorcomment>ISO 3166-1 PK, from iso-codes 4.15.0</translatorcomment>
        <translation>파키스탄</translation>
    </message>
    <message>
        <source>Palau</source>
        <translatorcomment>ISO 3166-1 PW, from iso-codes 4.15.0</translatorcomment>
        <translation>팔라우</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translatorcomment>ISO 3166-1 PS, from iso-codes 4.15.0</translatorcomment>
        <translation>팔레스타인</translation>
    </message>
    <message>
        <source>Panama</source>
        <translatorcomment>ISO 3166-1 PA, from iso-codes 4.15.0</translatorcomment>
        <translation>파나마</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translatorcomment>ISO 3166-1 PG, from iso-codes 4.15.0</translatorcomment>
        <translation>파푸아뉴기니</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translatorcomment>ISO 3166-1 PY, from iso-codes 4.15.0</translatorcomment>
        <translation>파라과이</translation>
    </message>
    <message>
        <source>Peru</source>
        <translatorcomment>ISO 3166-1 PE, from iso-codes 4.15.0</translatorcomment>
        <translation>페루</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translatorcomment>ISO 3166-1 PH, from iso-codes 4.15.0</translatorcomment>
        <translation>필리핀</translation>
    </message>
    <message>
        <source>Poland</source>
        <translatorcomment>ISO 3166-1 PL, from iso-codes 4.15.0</translatorcomment>
        <translation>폴란드</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translatorcomment>ISO 3166-1 PT, from iso-codes 4.15.0</translatorcomment>
        <translation>포르투갈</translation>
    </message>
    <message>
        <source>Portugal (Rubicon/BT)</source>
        <translation>포르투갈 (Rubicon/BT)</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translatorcomment>ISO 3166-1 PR, from iso-codes 4.15.0</translatorcomment>
        <translation>푸에르토리코</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translatorcomment>ISO 3166-1 QA, from iso-codes 4.15.0</translatorcomment>
        <translation>카타르</translation>
    </message>
    <message>
        <source>Réunion Island</source>
        <translatorcomment>ISO 3166-1 RE, from iso-codes 4.15.0</translatorcomment>
        <translation>레위니옹</translation>
    </message>
    <message>
        <source>Romania</source>
        <translatorcomment>ISO 3166-1 RO, from iso-codes 4.15.0</translatorcomment>
        <translation>루마니아</translation>
    </message>
    <message>
        <source>Russia</source>
        <translatorcomment>ISO 3166-1 RU, from iso-codes 4.15.0</translatorcomment>
        <translation>러시아 연방</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translatorcomment>ISO 3166-1 RW, from iso-codes 4.15.0</translatorcomment>
        <translation>르완다</translation>
    </message>
    <message>
        <source>St. Helena</source>
        <translation>세인트헬레나</translation>
    </message>
    <message>
        <source>St. Kitts/Nevis</source>
        <translatorcomment>ISO 3166-1 KN, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트키츠 네비스</translation>
    </message>
    <message>
        <source>St. Lucia</source>
        <translatorcomment>ISO 3166-1 LC, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트루시아</translation>
    </message>
    <message>
        <source>St. Pierre &amp; Miquelon</source>
        <translatorcomment>ISO 3166-1 PM, from iso-codes 4.15.0</translatorcomment>
        <translation>생피에르 미클롱</translation>
    </message>
    <message>
        <source>St. Vincent &amp; Grenadines</source>
        <translatorcomment>ISO 3166-1 VC, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트빈센트 그레나딘</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translatorcomment>ISO 3166-1 SM, from iso-codes 4.15.0</translatorcomment>
        <translation>산마리노</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translatorcomment>ISO 3166-1 SA, from iso-codes 4.15.0</translatorcomment>
        <translation>사우디아라비아</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translatorcomment>ISO 3166-1 SN, from iso-codes 4.15.0</translatorcomment>
        <translation>세네갈</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translatorcomment>ISO 3166-1 RS, from iso-codes 4.15.0</translatorcomment>
        <translation>세르비아</translation>
    </message>
    <message>
        <source>Singapore (Singtel IDD)</source>
        <translation>싱가포르 (Singtel IDD)</translation>
    </message>
    <message>
        <source>Singapore (MobileOne IDD)</source>
        <translation>싱가포르 (MobileOne IDD)</translation>
    </message>
    <message>
        <source>Singapore (Starhub IDD)</source>
        <translation>싱가포르 (Starhub IDD)</translation>
    </message>
    <message>
        <source>Singapore (Singtel FaxPlus)</source>
        <translation>싱가포르 (Singtel FaxPlus)</translation>
    </message>
    <message>
        <source>Singapore (Singtel BudgetCall)</source>
        <translation>싱가포르 (Singtel BudgetCall)</translation>
    </message>
    <message>
        <source>Singapore (Starhub I-Call)</source>
        <translation>싱가포르 (Starhub I-Call)</translation>
    </message>
    <message>
        <source>Singapore (Singtel V019)</source>
        <translation>싱가포르 (Singtel V019)</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translatorcomment>ISO 3166-1 SL, from iso-codes 4.15.0</translatorcomment>
        <translation>시에라리온</translation>
    </message>
    <message>
        <source>Slovak Republic</source>
        <translatorcomment>ISO 3166-1 SK, from iso-codes 4.15.0</translatorcomment>
        <translation>슬로바키아</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translatorcomment>ISO 3166-1 SI, from iso-codes 4.15.0</translatorcomment>
        <translation>슬로베니아</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translatorcomment>ISO 3166-1 SO, from iso-codes 4.15.0</translatorcomment>
        <translation>소말리아</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translatorcomment>ISO 3166-1 ZA, from iso-codes 4.15.0</translatorcomment>
        <translation>남아프리카 공화국</translation>
    </message>
    <message>
        <source>Spain</source>
        <translatorcomment>ISO 3166-1 ES, from iso-codes 4.15.0</translatorcomment>
        <translation>스페인</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translatorcomment>ISO 3166-1 LK, from iso-codes 4.15.0</translatorcomment>
        <translation>스리랑카</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translatorcomment>ISO 3166-1 SD, from iso-codes 4.15.0</translatorcomment>
        <translation>수단</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translatorcomment>ISO 3166-1 SR, from iso-codes 4.15.0</translatorcomment>
        <translation>수리남</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translatorcomment>ISO 3166-1 SZ, from iso-codes 4.15.0</translatorcomment>
        <translation>에스와티니</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translatorcomment>ISO 3166-1 SE, from iso-codes 4.15.0</translatorcomment>
        <translation>스웨덴</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translatorcomment>ISO 3166-1 CH, from iso-codes 4.15.0</translatorcomment>
        <translation>스위스</translation>
    </message>
    <message>
        <source>Syria</source>
        <translatorcomment>ISO 3166-1 SY, from iso-codes 4.15.0</translatorcomment>
        <translation>시리아 아랍 공화국</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translatorcomment>ISO 3166-1 TW, from iso-codes 4.15.0</translatorcomment>
        <translation>타이완</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translatorcomment>ISO 3166-1 TJ, from iso-codes 4.15.0</translatorcomment>
        <translation>타지키스탄</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translatorcomment>ISO 3166-1 TZ, from iso-codes 4.15.0</translatorcomment>
        <translation>탄자니아</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translatorcomment>ISO 3166-1 TH, from iso-codes 4.15.0</translatorcomment>
        <translation>태국</translation>
    </message>
    <message>
        <source>Togo</source>
        <translatorcomment>ISO 3166-1 TG, from iso-codes 4.15.0</translatorcomment>
        <translation>토고</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translatorcomment>ISO 3166-1 TK, from iso-codes 4.15.0</translatorcomment>
        <translation>토켈라우</translation>
    </message>
    <message>
        <source>Tonga Islands</source>
        <translatorcomment>ISO 3166-1 TO, from iso-codes 4.15.0</translatorcomment>
        <translation>통가</translation>
    </message>
    <message>
        <source>Trinidad &amp; Tobago</source>
        <translatorcomment>ISO 3166-1 TT, from iso-codes 4.15.0</translatorcomment>
        <translation>트리니다드 토바고</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translatorcomment>ISO 3166-1 TN, from iso-codes 4.15.0</translatorcomment>
        <translation>튀니지</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translatorcomment>ISO 3166-1 TR, from iso-codes 4.15.0</translatorcomment>
        <translation>튀르키예</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translatorcomment>ISO 3166-1 TM, from iso-codes 4.15.0</translatorcomment>
        <translation>투르크메니스탄</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translatorcomment>ISO 3166-1 TV, from iso-codes 4.15.0</translatorcomment>
        <translation>투발루</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translatorcomment>ISO 3166-1 UG, from iso-codes 4.15.0</translatorcomment>
        <translation>우간다</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translatorcomment>ISO 3166-1 UA, from iso-codes 4.15.0</translatorcomment>
        <translation>우크라이나</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translatorcomment>ISO 3166-1 AE, from iso-codes 4.15.0</translatorcomment>
        <translation>아랍에미리트</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translatorcomment>ISO 3166-1 GB, from iso-codes 4.15.0</translatorcomment>
        <translation>영국</translation>
    </message>
    <message>
        <source>United States of America</source>
        <translatorcomment>ISO 3166-1 US, from iso-codes 4.15.0</translatorcomment>
        <translation>미국</translation>
    </message>
    <message>
        <source>US Virgin Islands</source>
        <translatorcomment>ISO 3166-1 VI, from iso-codes 4.15.0</translatorcomment>
        <translation>버진 제도, 미국령</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translatorcomment>ISO 3166-1 UY, from iso-codes 4.15.0</translatorcomment>
        <translation>우루과이</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translatorcomment>ISO 3166-1 UZ, from iso-codes 4.15.0</translatorcomment>
        <translation>우즈베키스탄</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translatorcomment>ISO 3166-1 VU, from iso-codes 4.15.0</translatorcomment>
        <translation>바누아투</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translatorcomment>ISO 3166-1 VA, from iso-codes 4.15.0</translatorcomment>
        <translation>바티칸 시티 (Holy See)</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translatorcomment>ISO 3166-1 VE, from iso-codes 4.15.0</translatorcomment>
        <translation>베네수엘라</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translatorcomment>ISO 3166-1 VN, from iso-codes 4.15.0</translatorcomment>
        <translation>베트남</translation>
    </message>
    <message>
        <source>Wake Island</source>
        <translatorcomment>ISO 3166-3 WKUM, from iso-codes 4.15.0</translatorcomment>
        <translation>웨이크 제도</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translatorcomment>ISO 3166-1 YE, from iso-codes 4.15.0</translatorcomment>
        <translation>예멘</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>유고슬라비아</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translatorcomment>ISO 3166-1 ZM, from iso-codes 4.15.0</translatorcomment>
        <translation>잠비아</translation>
    </message>
    <message>
        <source>Zanzibar</source>
        <translation>잔지바르</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translatorcomment>ISO 3166-1 ZW, from iso-codes 4.15.0</translatorcomment>
        <translation>짐바브웨</translation>
    </message>
    <message>
        <source>Australia</source>
        <translatorcomment>ISO 3166-1 AU, from iso-codes 4.15.0</translatorcomment>
        <translation>오스트레일리아</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translatorcomment>ISO 3166-1 BO, from iso-codes 4.15.0</translatorcomment>
        <translation>볼리비아</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translatorcomment>ISO 3166-1 BR, from iso-codes 4.15.0</translatorcomment>
        <translation>브라질</translation>
    </message>
    <message>
        <source>CapeVerde Islands</source>
        <translatorcomment>ISO 3166-1 CV, from iso-codes 4.15.0</translatorcomment>
        <translation>카보베르데</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translatorcomment>ISO 3166-1 CO, from iso-codes 4.15.0</translatorcomment>
        <translation>콜롬비아</translation>
    </message>
    <message>
        <source>France</source>
        <translatorcomment>ISO 3166-1 FR, from iso-codes 4.15.0</translatorcomment>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translatorcomment>ISO 3166-1 HK, from iso-codes 4.15.0</translatorcomment>
        <translation>홍콩</translation>
    </message>
    <message>
        <source>Japan</source>
        <translatorcomment>ISO 3166-1 JP, from iso-codes 4.15.0</translatorcomment>
        <translation>일본</translation>
    </message>
    <message>
        <source>St.Helena</source>
        <translation>세인트헬레나</translation>
    </message>
    <message>
        <source>St.Kitts/Nevis</source>
        <translatorcomment>ISO 3166-1 KN, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트키츠 네비스</translation>
    </message>
    <message>
        <source>St.Lucia</source>
        <translatorcomment>ISO 3166-1 LC, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트루시아</translation>
    </message>
    <message>
        <source>St.Pierre &amp; Miquelon</source>
        <translatorcomment>ISO 3166-1 PM, from iso-codes 4.15.0</translatorcomment>
        <translation>생피에르 미클롱</translation>
    </message>
    <message>
        <source>St.Vincent &amp; Grenadines</source>
        <translatorcomment>ISO 3166-1 VC, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트빈센트 그레나딘</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translatorcomment>ISO 3166-1 SG, from iso-codes 4.15.0</translatorcomment>
        <translation>싱가포르</translation>
    </message>
    <message>
        <source>USVirgin Islands</source>
        <translatorcomment>ISO 3166-1 VI, from iso-codes 4.15.0</translatorcomment>
        <translation>버진 제도, 미국령</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translatorcomment>ISO 3166-1 SV, from iso-codes 4.15.0</translatorcomment>
        <translation>엘살바도르</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>코소보</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translatorcomment>ISO 3166-1 ME, from iso-codes 4.15.0</translatorcomment>
        <translation>몬테네그로</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translatorcomment>ISO 3166-1 WS, from iso-codes 4.15.0</translatorcomment>
        <translation>사모아</translation>
    </message>
    <message>
        <source>São Tomé and Príncipe</source>
        <translatorcomment>ISO 3166-1 ST, from iso-codes 4.15.0</translatorcomment>
        <translation>상투메 프린시페</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translatorcomment>ISO 3166-1 SC, from iso-codes 4.15.0</translatorcomment>
        <translation>세이셸</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translatorcomment>ISO 3166-1 SX, from iso-codes 4.15.0</translatorcomment>
        <translation>신트마르턴 (네덜란드령)</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translatorcomment>ISO 3166-1 SB, from iso-codes 4.15.0</translatorcomment>
        <translation>솔로몬 제도</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translatorcomment>ISO 3166-1 SS, from iso-codes 4.15.0</translatorcomment>
        <translation>남수단</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translatorcomment>ISO 3166-1 TC, from iso-codes 4.15.0</translatorcomment>
        <translation>터크스 케이커스 제도</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translatorcomment>ISO 3166-1 WF, from iso-codes 4.15.0</translatorcomment>
        <translation>왈리스 퓌튀나</translation>
    </message>
</context>
<context>
    <name>CountrySearch</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An item that the typed text found by another name or a code, not by the name the list shows: %1 is that name, %2 what was found, as in &quot;United Kingdom (+44)&quot; or &quot;United States of America (USA)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <extracomment>Title of the box that tells of a failure.</extracomment>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>FileSelect</name>
    <message>
        <source>Open</source>
        <extracomment>Title of the window that chooses the wave file to open.</extracomment>
        <translation>열기</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File type:  wave files (*.wav)</source>
        <translation>파일 형식:  WAV 파일 (*.wav)</translation>
    </message>
    <message>
        <source>The drive %1 is not ready.</source>
        <extracomment>%1 is a drive (on Windows, a drive letter); it has no medium in it, as an empty card reader.</extracomment>
        <translation>%1 드라이브가 준비되지 않았습니다.</translation>
    </message>
    <message>
        <source>Selected file, %1</source>
        <extracomment>What a screen reader says for the selected file box; %1 is the path, or &quot;none&quot;.</extracomment>
        <translation>선택한 파일, %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Open file first.</source>
        <translation>먼저 파일을 여십시오.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <extracomment>%1 is the folder, %2 why it cannot be read.</extracomment>
        <translation>%1 폴더를 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>No such file or directory</source>
        <translation>그런 파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
</context>
<context>
    <name>FrmCalendar</name>
    <message>
        <source>dddd d MMMM yyyy</source>
        <extracomment>How a screen reader names a day cell. A QLocale date format: d day, M month number, MMMM month name, yyyy year, dddd weekday name; Latin letters meant as text go in single quotes. For example &quot;yyyy年M月d日dddd&quot;, &quot;dddd, d. MMMM yyyy&quot;.</extracomment>
        <translation>yyyy년 M월 d일 dddd</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>The window&apos;s title.
----------
The caption of the frame round the month grid and the two lists.</extracomment>
        <translation>달력</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Caption of the month list, 41 pixels wide.</extracomment>
        <translation>월</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption of the year list, 33 pixels wide.</extracomment>
        <translation>연도</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>How a screen reader names the month grid. A QLocale date format: MMMM month name, M month number, yyyy year; Latin letters meant as text go in single quotes. For example &quot;yyyy年M月&quot;.</extracomment>
        <translation>yyyy년 M월</translation>
    </message>
    <message>
        <source>%1, today</source>
        <extracomment>How a screen reader names today&apos;s day cell: %1 is the date, as spoken for a day.</extracomment>
        <translation>%1, 오늘</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the converter&apos;s and the dialer&apos;s help windows.</extracomment>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>ISO country name</name>
    <message>
        <source>Principality of Andorra</source>
        <translatorcomment>ISO 3166-1 AD, from iso-codes 4.15.0</translatorcomment>
        <translation>안도라 공국</translation>
    </message>
    <message>
        <source>Islamic Republic of Afghanistan</source>
        <translatorcomment>ISO 3166-1 AF, from iso-codes 4.15.0</translatorcomment>
        <translation>아프가니스탄 이슬람 공화국</translation>
    </message>
    <message>
        <source>Republic of Albania</source>
        <translatorcomment>ISO 3166-1 AL, from iso-codes 4.15.0</translatorcomment>
        <translation>알바니아 공화국</translation>
    </message>
    <message>
        <source>Republic of Armenia</source>
        <translatorcomment>ISO 3166-1 AM, from iso-codes 4.15.0</translatorcomment>
        <translation>아르메니아 공화국</translation>
    </message>
    <message>
        <source>Republic of Angola</source>
        <translatorcomment>ISO 3166-1 AO, from iso-codes 4.15.0</translatorcomment>
        <translation>앙골라 공화국</translation>
    </message>
    <message>
        <source>Argentine Republic</source>
        <translatorcomment>ISO 3166-1 AR, from iso-codes 4.15.0</translatorcomment>
        <translation>아르헨티나 공화국</translation>
    </message>
    <message>
        <source>Republic of Austria</source>
        <translatorcomment>ISO 3166-1 AT, from iso-codes 4.15.0</translatorcomment>
        <translation>오스트리아 공화국</translation>
    </message>
    <message>
        <source>Republic of Azerbaijan</source>
        <translatorcomment>ISO 3166-1 AZ, from iso-codes 4.15.0</translatorcomment>
        <translation>아제르바이잔 공화국</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translatorcomment>ISO 3166-1 BA, from iso-codes 4.15.0</translatorcomment>
        <translation>보스니아 헤르체고비나</translation>
    </message>
    <message>
        <source>Republic of Bosnia and Herzegovina</source>
        <translatorcomment>ISO 3166-1 BA, from iso-codes 4.15.0</translatorcomment>
        <translation>보스니아 헤르체고비나 공화국</translation>
    </message>
    <message>
        <source>People&apos;s Republic of Bangladesh</source>
        <translatorcomment>ISO 3166-1 BD, from iso-codes 4.15.0</translatorcomment>
        <translation>방글라데시 인민 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Belgium</source>
        <translatorcomment>ISO 3166-1 BE, from iso-codes 4.15.0</translatorcomment>
        <translation>벨기에 왕국</translation>
    </message>
    <message>
        <source>Republic of Bulgaria</source>
        <translatorcomment>ISO 3166-1 BG, from iso-codes 4.15.0</translatorcomment>
        <translation>불가리아 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Bahrain</source>
        <translatorcomment>ISO 3166-1 BH, from iso-codes 4.15.0</translatorcomment>
        <translation>바레인 왕국</translation>
    </message>
    <message>
        <source>Republic of Burundi</source>
        <translatorcomment>ISO 3166-1 BI, from iso-codes 4.15.0</translatorcomment>
        <translation>부룬디 공화국</translation>
    </message>
    <message>
        <source>Republic of Benin</source>
        <translatorcomment>ISO 3166-1 BJ, from iso-codes 4.15.0</translatorcomment>
        <translation>베냉 공화국</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translatorcomment>ISO 3166-1 BN, from iso-codes 4.15.0</translatorcomment>
        <translation>브루나이 다루살람</translation>
    </message>
    <message>
        <source>Bolivia, Plurinational State of</source>
        <translatorcomment>ISO 3166-1 BO, from iso-codes 4.15.0</translatorcomment>
        <translation>볼리비아 다국가 연합국</translation>
    </message>
    <message>
        <source>Plurinational State of Bolivia</source>
        <translatorcomment>ISO 3166-1 BO, from iso-codes 4.15.0</translatorcomment>
        <translation>볼리비아 다국가 연합국</translation>
    </message>
    <message>
        <source>Federative Republic of Brazil</source>
        <translatorcomment>ISO 3166-1 BR, from iso-codes 4.15.0</translatorcomment>
        <translation>브라질 연방 공화국</translation>
    </message>
    <message>
        <source>Commonwealth of the Bahamas</source>
        <translatorcomment>ISO 3166-1 BS, from iso-codes 4.15.0</translatorcomment>
        <translation>바하마 연방</translation>
    </message>
    <message>
        <source>Kingdom of Bhutan</source>
        <translatorcomment>ISO 3166-1 BT, from iso-codes 4.15.0</translatorcomment>
        <translation>부탄 왕국</translation>
    </message>
    <message>
        <source>Republic of Botswana</source>
        <translatorcomment>ISO 3166-1 BW, from iso-codes 4.15.0</translatorcomment>
        <translation>보츠와나 공화국</translation>
    </message>
    <message>
        <source>Republic of Belarus</source>
        <translatorcomment>ISO 3166-1 BY, from iso-codes 4.15.0</translatorcomment>
        <translation>벨라루스 공화국</translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translatorcomment>ISO 3166-1 CC, from iso-codes 4.15.0</translatorcomment>
        <translation>코코스 제도</translation>
    </message>
    <message>
        <source>Congo, The Democratic Republic of the</source>
        <translatorcomment>ISO 3166-1 CD, from iso-codes 4.15.0</translatorcomment>
        <translation>콩고 민주 공화국</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translatorcomment>ISO 3166-1 CG, from iso-codes 4.15.0</translatorcomment>
        <translation>콩고 공화국</translation>
    </message>
    <message>
        <source>Swiss Confederation</source>
        <translatorcomment>ISO 3166-1 CH, from iso-codes 4.15.0</translatorcomment>
        <translation>스위스 연방</translation>
    </message>
    <message>
        <source>Côte d&apos;Ivoire</source>
        <translatorcomment>ISO 3166-1 CI, from iso-codes 4.15.0</translatorcomment>
        <translation>코트디부아르</translation>
    </message>
    <message>
        <source>Republic of Côte d&apos;Ivoire</source>
        <translatorcomment>ISO 3166-1 CI, from iso-codes 4.15.0</translatorcomment>
        <translation>코트디부아르 공화국</translation>
    </message>
    <message>
        <source>Republic of Chile</source>
        <translatorcomment>ISO 3166-1 CL, from iso-codes 4.15.0</translatorcomment>
        <translation>칠레 공화국</translation>
    </message>
    <message>
        <source>Republic of Cameroon</source>
        <translatorcomment>ISO 3166-1 CM, from iso-codes 4.15.0</translatorcomment>
        <translation>카메룬 공화국</translation>
    </message>
    <message>
        <source>People&apos;s Republic of China</source>
        <translatorcomment>ISO 3166-1 CN, from iso-codes 4.15.0</translatorcomment>
        <translation>중화인민공화국</translation>
    </message>
    <message>
        <source>Republic of Colombia</source>
        <translatorcomment>ISO 3166-1 CO, from iso-codes 4.15.0</translatorcomment>
        <translation>콜롬비아 공화국</translation>
    </message>
    <message>
        <source>Republic of Costa Rica</source>
        <translatorcomment>ISO 3166-1 CR, from iso-codes 4.15.0</translatorcomment>
        <translation>코스타리카 공화국</translation>
    </message>
    <message>
        <source>Republic of Cuba</source>
        <translatorcomment>ISO 3166-1 CU, from iso-codes 4.15.0</translatorcomment>
        <translation>쿠바 공화국</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translatorcomment>ISO 3166-1 CV, from iso-codes 4.15.0</translatorcomment>
        <translation>카보베르데</translation>
    </message>
    <message>
        <source>Republic of Cabo Verde</source>
        <translatorcomment>ISO 3166-1 CV, from iso-codes 4.15.0</translatorcomment>
        <translation>카보베르데 공화국</translation>
    </message>
    <message>
        <source>Republic of Cyprus</source>
        <translatorcomment>ISO 3166-1 CY, from iso-codes 4.15.0</translatorcomment>
        <translation>키프로스 공화국</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translatorcomment>ISO 3166-1 CZ, from iso-codes 4.15.0</translatorcomment>
        <translation>체코</translation>
    </message>
    <message>
        <source>Federal Republic of Germany</source>
        <translatorcomment>ISO 3166-1 DE, from iso-codes 4.15.0</translatorcomment>
        <translation>독일 연방 공화국</translation>
    </message>
    <message>
        <source>Republic of Djibouti</source>
        <translatorcomment>ISO 3166-1 DJ, from iso-codes 4.15.0</translatorcomment>
        <translation>지부티 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Denmark</source>
        <translatorcomment>ISO 3166-1 DK, from iso-codes 4.15.0</translatorcomment>
        <translation>덴마크 왕국</translation>
    </message>
    <message>
        <source>Commonwealth of Dominica</source>
        <translatorcomment>ISO 3166-1 DM, from iso-codes 4.15.0</translatorcomment>
        <translation>도미니카 연방</translation>
    </message>
    <message>
        <source>People&apos;s Democratic Republic of Algeria</source>
        <translatorcomment>ISO 3166-1 DZ, from iso-codes 4.15.0</translatorcomment>
        <translation>알제리 인민 민주주의 공화국</translation>
    </message>
    <message>
        <source>Republic of Ecuador</source>
        <translatorcomment>ISO 3166-1 EC, from iso-codes 4.15.0</translatorcomment>
        <translation>에콰도르 공화국</translation>
    </message>
    <message>
        <source>Republic of Estonia</source>
        <translatorcomment>ISO 3166-1 EE, from iso-codes 4.15.0</translatorcomment>
        <translation>에스토니아 공화국</translation>
    </message>
    <message>
        <source>Arab Republic of Egypt</source>
        <translatorcomment>ISO 3166-1 EG, from iso-codes 4.15.0</translatorcomment>
        <translation>이집트 아랍 공화국</translation>
    </message>
    <message>
        <source>the State of Eritrea</source>
        <translatorcomment>ISO 3166-1 ER, from iso-codes 4.15.0</translatorcomment>
        <translation>에리트레아 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Spain</source>
        <translatorcomment>ISO 3166-1 ES, from iso-codes 4.15.0</translatorcomment>
        <translation>스페인 왕국</translation>
    </message>
    <message>
        <source>Federal Democratic Republic of Ethiopia</source>
        <translatorcomment>ISO 3166-1 ET, from iso-codes 4.15.0</translatorcomment>
        <translation>에티오피아 연방 민주 공화국</translation>
    </message>
    <message>
        <source>Republic of Finland</source>
        <translatorcomment>ISO 3166-1 FI, from iso-codes 4.15.0</translatorcomment>
        <translation>핀란드 공화국</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translatorcomment>ISO 3166-1 FJ, from iso-codes 4.15.0</translatorcomment>
        <translation>피지</translation>
    </message>
    <message>
        <source>Republic of Fiji</source>
        <translatorcomment>ISO 3166-1 FJ, from iso-codes 4.15.0</translatorcomment>
        <translation>피지 공화국</translation>
    </message>
    <message>
        <source>Falkland Islands (Malvinas)</source>
        <translatorcomment>ISO 3166-1 FK, from iso-codes 4.15.0</translatorcomment>
        <translation>포클랜드 제도 (말비나스)</translation>
    </message>
    <message>
        <source>Micronesia, Federated States of</source>
        <translatorcomment>ISO 3166-1 FM, from iso-codes 4.15.0</translatorcomment>
        <translation>미크로네시아 연방</translation>
    </message>
    <message>
        <source>Federated States of Micronesia</source>
        <translatorcomment>ISO 3166-1 FM, from iso-codes 4.15.0</translatorcomment>
        <translation>미크로네시아 연방</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translatorcomment>ISO 3166-1 FO, from iso-codes 4.15.0</translatorcomment>
        <translation>페로 제도</translation>
    </message>
    <message>
        <source>French Republic</source>
        <translatorcomment>ISO 3166-1 FR, from iso-codes 4.15.0</translatorcomment>
        <translation>프랑스 공화국</translation>
    </message>
    <message>
        <source>Gabonese Republic</source>
        <translatorcomment>ISO 3166-1 GA, from iso-codes 4.15.0</translatorcomment>
        <translation>가봉 공화국</translation>
    </message>
    <message>
        <source>United Kingdom of Great Britain and Northern Ireland</source>
        <translatorcomment>ISO 3166-1 GB, from iso-codes 4.15.0</translatorcomment>
        <translation>대영제국</translation>
    </message>
    <message>
        <source>Republic of Ghana</source>
        <translatorcomment>ISO 3166-1 GH, from iso-codes 4.15.0</translatorcomment>
        <translation>가나 공화국</translation>
    </message>
    <message>
        <source>Republic of the Gambia</source>
        <translatorcomment>ISO 3166-1 GM, from iso-codes 4.15.0</translatorcomment>
        <translation>감비아 공화국</translation>
    </message>
    <message>
        <source>Republic of Guinea</source>
        <translatorcomment>ISO 3166-1 GN, from iso-codes 4.15.0</translatorcomment>
        <translation>기니 공화국</translation>
    </message>
    <message>
        <source>Republic of Equatorial Guinea</source>
        <translatorcomment>ISO 3166-1 GQ, from iso-codes 4.15.0</translatorcomment>
        <translation>적도 기니 공화국</translation>
    </message>
    <message>
        <source>Hellenic Republic</source>
        <translatorcomment>ISO 3166-1 GR, from iso-codes 4.15.0</translatorcomment>
        <translation>그리스 공화국</translation>
    </message>
    <message>
        <source>Republic of Guatemala</source>
        <translatorcomment>ISO 3166-1 GT, from iso-codes 4.15.0</translatorcomment>
        <translation>과테말라 공화국</translation>
    </message>
    <message>
        <source>Republic of Guinea-Bissau</source>
        <translatorcomment>ISO 3166-1 GW, from iso-codes 4.15.0</translatorcomment>
        <translation>기니비사우 공화국</translation>
    </message>
    <message>
        <source>Republic of Guyana</source>
        <translatorcomment>ISO 3166-1 GY, from iso-codes 4.15.0</translatorcomment>
        <translation>가이아나 공화국</translation>
    </message>
    <message>
        <source>Hong Kong Special Administrative Region of China</source>
        <translatorcomment>ISO 3166-1 HK, from iso-codes 4.15.0</translatorcomment>
        <translation>홍콩, 중국의 특별 행정구</translation>
    </message>
    <message>
        <source>Republic of Honduras</source>
        <translatorcomment>ISO 3166-1 HN, from iso-codes 4.15.0</translatorcomment>
        <translation>온두라스 공화국</translation>
    </message>
    <message>
        <source>Republic of Croatia</source>
        <translatorcomment>ISO 3166-1 HR, from iso-codes 4.15.0</translatorcomment>
        <translation>크로아티아 공화국</translation>
    </message>
    <message>
        <source>Republic of Haiti</source>
        <translatorcomment>ISO 3166-1 HT, from iso-codes 4.15.0</translatorcomment>
        <translation>아이티 공화국</translation>
    </message>
    <message>
        <source>Republic of Indonesia</source>
        <translatorcomment>ISO 3166-1 ID, from iso-codes 4.15.0</translatorcomment>
        <translation>인도네시아 공화국</translation>
    </message>
    <message>
        <source>State of Israel</source>
        <translatorcomment>ISO 3166-1 IL, from iso-codes 4.15.0</translatorcomment>
        <translation>이스라엘</translation>
    </message>
    <message>
        <source>Republic of India</source>
        <translatorcomment>ISO 3166-1 IN, from iso-codes 4.15.0</translatorcomment>
        <translation>인도 공화국</translation>
    </message>
    <message>
        <source>Republic of Iraq</source>
        <translatorcomment>ISO 3166-1 IQ, from iso-codes 4.15.0</translatorcomment>
        <translation>이라크 공화국</translation>
    </message>
    <message>
        <source>Iran, Islamic Republic of</source>
        <translatorcomment>ISO 3166-1 IR, from iso-codes 4.15.0</translatorcomment>
        <translation>이란 이슬람 공화국</translation>
    </message>
    <message>
        <source>Islamic Republic of Iran</source>
        <translatorcomment>ISO 3166-1 IR, from iso-codes 4.15.0</translatorcomment>
        <translation>이란 이슬람 공화국</translation>
    </message>
    <message>
        <source>Republic of Iceland</source>
        <translatorcomment>ISO 3166-1 IS, from iso-codes 4.15.0</translatorcomment>
        <translation>아이슬란드 공화국</translation>
    </message>
    <message>
        <source>Italian Republic</source>
        <translatorcomment>ISO 3166-1 IT, from iso-codes 4.15.0</translatorcomment>
        <translation>이탈리아 공화국</translation>
    </message>
    <message>
        <source>Hashemite Kingdom of Jordan</source>
        <translatorcomment>ISO 3166-1 JO, from iso-codes 4.15.0</translatorcomment>
        <translation>요르단 하심 왕국</translation>
    </message>
    <message>
        <source>Republic of Kenya</source>
        <translatorcomment>ISO 3166-1 KE, from iso-codes 4.15.0</translatorcomment>
        <translation>케냐 공화국</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translatorcomment>ISO 3166-1 KG, from iso-codes 4.15.0</translatorcomment>
        <translation>키르기스스탄</translation>
    </message>
    <message>
        <source>Kingdom of Cambodia</source>
        <translatorcomment>ISO 3166-1 KH, from iso-codes 4.15.0</translatorcomment>
        <translation>캄보디아 왕국</translation>
    </message>
    <message>
        <source>Republic of Kiribati</source>
        <translatorcomment>ISO 3166-1 KI, from iso-codes 4.15.0</translatorcomment>
        <translation>키리바시 공화국</translation>
    </message>
    <message>
        <source>Union of the Comoros</source>
        <translatorcomment>ISO 3166-1 KM, from iso-codes 4.15.0</translatorcomment>
        <translation>코모로 연방</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translatorcomment>ISO 3166-1 KN, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트키츠 네비스</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translatorcomment>ISO 3166-1 KP, from iso-codes 4.15.0</translatorcomment>
        <translation>조선민주주의인민공화국</translation>
    </message>
    <message>
        <source>Korea, Democratic People&apos;s Republic of</source>
        <translatorcomment>ISO 3166-1 KP, from iso-codes 4.15.0</translatorcomment>
        <translation>조선민주주의인민공화국</translation>
    </message>
    <message>
        <source>Democratic People&apos;s Republic of Korea</source>
        <translatorcomment>ISO 3166-1 KP, from iso-codes 4.15.0</translatorcomment>
        <translation>조선민주주의인민공화국</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translatorcomment>ISO 3166-1 KR, from iso-codes 4.15.0</translatorcomment>
        <translation>대한민국</translation>
    </message>
    <message>
        <source>Korea, Republic of</source>
        <translatorcomment>ISO 3166-1 KR, from iso-codes 4.15.0</translatorcomment>
        <translation>대한민국</translation>
    </message>
    <message>
        <source>State of Kuwait</source>
        <translatorcomment>ISO 3166-1 KW, from iso-codes 4.15.0</translatorcomment>
        <translation>쿠웨이트</translation>
    </message>
    <message>
        <source>Republic of Kazakhstan</source>
        <translatorcomment>ISO 3166-1 KZ, from iso-codes 4.15.0</translatorcomment>
        <translation>카자흐스탄 공화국</translation>
    </message>
    <message>
        <source>Lao People&apos;s Democratic Republic</source>
        <translatorcomment>ISO 3166-1 LA, from iso-codes 4.15.0</translatorcomment>
        <translation>라오 인민 민주주의 공화국</translation>
    </message>
    <message>
        <source>Lebanese Republic</source>
        <translatorcomment>ISO 3166-1 LB, from iso-codes 4.15.0</translatorcomment>
        <translation>레바논 공화국</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translatorcomment>ISO 3166-1 LC, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트루시아</translation>
    </message>
    <message>
        <source>Principality of Liechtenstein</source>
        <translatorcomment>ISO 3166-1 LI, from iso-codes 4.15.0</translatorcomment>
        <translation>리히텐슈타인 공국</translation>
    </message>
    <message>
        <source>Democratic Socialist Republic of Sri Lanka</source>
        <translatorcomment>ISO 3166-1 LK, from iso-codes 4.15.0</translatorcomment>
        <translation>스리랑카 민주 사회주의 공화국</translation>
    </message>
    <message>
        <source>Republic of Liberia</source>
        <translatorcomment>ISO 3166-1 LR, from iso-codes 4.15.0</translatorcomment>
        <translation>라이베리아 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Lesotho</source>
        <translatorcomment>ISO 3166-1 LS, from iso-codes 4.15.0</translatorcomment>
        <translation>레소토 왕국</translation>
    </message>
    <message>
        <source>Republic of Lithuania</source>
        <translatorcomment>ISO 3166-1 LT, from iso-codes 4.15.0</translatorcomment>
        <translation>리투아니아 공화국</translation>
    </message>
    <message>
        <source>Grand Duchy of Luxembourg</source>
        <translatorcomment>ISO 3166-1 LU, from iso-codes 4.15.0</translatorcomment>
        <translation>룩셈부르크 대공국</translation>
    </message>
    <message>
        <source>Republic of Latvia</source>
        <translatorcomment>ISO 3166-1 LV, from iso-codes 4.15.0</translatorcomment>
        <translation>라트비아 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Morocco</source>
        <translatorcomment>ISO 3166-1 MA, from iso-codes 4.15.0</translatorcomment>
        <translation>모로코 왕국</translation>
    </message>
    <message>
        <source>Principality of Monaco</source>
        <translatorcomment>ISO 3166-1 MC, from iso-codes 4.15.0</translatorcomment>
        <translation>모나코 공국</translation>
    </message>
    <message>
        <source>Moldova, Republic of</source>
        <translatorcomment>ISO 3166-1 MD, from iso-codes 4.15.0</translatorcomment>
        <translation>몰도바 공화국</translation>
    </message>
    <message>
        <source>Republic of Moldova</source>
        <translatorcomment>ISO 3166-1 MD, from iso-codes 4.15.0</translatorcomment>
        <translation>몰도바 공화국</translation>
    </message>
    <message>
        <source>Republic of Madagascar</source>
        <translatorcomment>ISO 3166-1 MG, from iso-codes 4.15.0</translatorcomment>
        <translation>마다가스카르 공화국</translation>
    </message>
    <message>
        <source>Republic of the Marshall Islands</source>
        <translatorcomment>ISO 3166-1 MH, from iso-codes 4.15.0</translatorcomment>
        <translation>마셜 제도 공화국</translation>
    </message>
    <message>
        <source>Midway Islands</source>
        <translatorcomment>ISO 3166-3 MIUM, from iso-codes 4.15.0</translatorcomment>
        <translation>미드웨이 제도</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translatorcomment>ISO 3166-1 MK, from iso-codes 4.15.0</translatorcomment>
        <translation>북마케도니아</translation>
    </message>
    <message>
        <source>Republic of North Macedonia</source>
        <translatorcomment>ISO 3166-1 MK, from iso-codes 4.15.0</translatorcomment>
        <translation>북마케도니아 공화국</translation>
    </message>
    <message>
        <source>Mali</source>
        <translatorcomment>ISO 3166-1 ML, from iso-codes 4.15.0</translatorcomment>
        <translation>말리</translation>
    </message>
    <message>
        <source>Republic of Mali</source>
        <translatorcomment>ISO 3166-1 ML, from iso-codes 4.15.0</translatorcomment>
        <translation>말리 공화국</translation>
    </message>
    <message>
        <source>Republic of Myanmar</source>
        <translatorcomment>ISO 3166-1 MM, from iso-codes 4.15.0</translatorcomment>
        <translation>미얀마 공화국</translation>
    </message>
    <message>
        <source>Macao</source>
        <translatorcomment>ISO 3166-1 MO, from iso-codes 4.15.0</translatorcomment>
        <translation>마카오</translation>
    </message>
    <message>
        <source>Macao Special Administrative Region of China</source>
        <translatorcomment>ISO 3166-1 MO, from iso-codes 4.15.0</translatorcomment>
        <translation>마카오, 중국의 특별 행정구</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translatorcomment>ISO 3166-1 MP, from iso-codes 4.15.0</translatorcomment>
        <translation>북마리아나 제도</translation>
    </message>
    <message>
        <source>Commonwealth of the Northern Mariana Islands</source>
        <translatorcomment>ISO 3166-1 MP, from iso-codes 4.15.0</translatorcomment>
        <translation>북마리아나 제도 연방</translation>
    </message>
    <message>
        <source>Islamic Republic of Mauritania</source>
        <translatorcomment>ISO 3166-1 MR, from iso-codes 4.15.0</translatorcomment>
        <translation>모리타니 이슬람 공화국</translation>
    </message>
    <message>
        <source>Republic of Malta</source>
        <translatorcomment>ISO 3166-1 MT, from iso-codes 4.15.0</translatorcomment>
        <translation>몰타 공화국</translation>
    </message>
    <message>
        <source>Republic of Mauritius</source>
        <translatorcomment>ISO 3166-1 MU, from iso-codes 4.15.0</translatorcomment>
        <translation>모리셔스 공화국</translation>
    </message>
    <message>
        <source>Republic of Maldives</source>
        <translatorcomment>ISO 3166-1 MV, from iso-codes 4.15.0</translatorcomment>
        <translation>몰디브 공화국</translation>
    </message>
    <message>
        <source>Republic of Malawi</source>
        <translatorcomment>ISO 3166-1 MW, from iso-codes 4.15.0</translatorcomment>
        <translation>말라위 공화국</translation>
    </message>
    <message>
        <source>United Mexican States</source>
        <translatorcomment>ISO 3166-1 MX, from iso-codes 4.15.0</translatorcomment>
        <translation>멕시코 합중국</translation>
    </message>
    <message>
        <source>Republic of Mozambique</source>
        <translatorcomment>ISO 3166-1 MZ, from iso-codes 4.15.0</translatorcomment>
        <translation>모잠비크 공화국</translation>
    </message>
    <message>
        <source>Republic of Namibia</source>
        <translatorcomment>ISO 3166-1 NA, from iso-codes 4.15.0</translatorcomment>
        <translation>나미비아 공화국</translation>
    </message>
    <message>
        <source>Republic of the Niger</source>
        <translatorcomment>ISO 3166-1 NE, from iso-codes 4.15.0</translatorcomment>
        <translation>니제르 공화국</translation>
    </message>
    <message>
        <source>Federal Republic of Nigeria</source>
        <translatorcomment>ISO 3166-1 NG, from iso-codes 4.15.0</translatorcomment>
        <translation>나이지리아 연방 공화국</translation>
    </message>
    <message>
        <source>Republic of Nicaragua</source>
        <translatorcomment>ISO 3166-1 NI, from iso-codes 4.15.0</translatorcomment>
        <translation>니카라과 공화국</translation>
    </message>
    <message>
        <source>Kingdom of the Netherlands</source>
        <translatorcomment>ISO 3166-1 NL, from iso-codes 4.15.0</translatorcomment>
        <translation>네덜란드 왕국</translation>
    </message>
    <message>
        <source>Kingdom of Norway</source>
        <translatorcomment>ISO 3166-1 NO, from iso-codes 4.15.0</translatorcomment>
        <translation>노르웨이 왕국</translation>
    </message>
    <message>
        <source>Federal Democratic Republic of Nepal</source>
        <translatorcomment>ISO 3166-1 NP, from iso-codes 4.15.0</translatorcomment>
        <translation>네팔 연방 민주 공화국</translation>
    </message>
    <message>
        <source>Republic of Nauru</source>
        <translatorcomment>ISO 3166-1 NR, from iso-codes 4.15.0</translatorcomment>
        <translation>나우루 공화국</translation>
    </message>
    <message>
        <source>Sultanate of Oman</source>
        <translatorcomment>ISO 3166-1 OM, from iso-codes 4.15.0</translatorcomment>
        <translation>오만 이슬람왕국</translation>
    </message>
    <message>
        <source>Republic of Panama</source>
        <translatorcomment>ISO 3166-1 PA, from iso-codes 4.15.0</translatorcomment>
        <translation>파나마 공화국</translation>
    </message>
    <message>
        <source>Republic of Peru</source>
        <translatorcomment>ISO 3166-1 PE, from iso-codes 4.15.0</translatorcomment>
        <translation>페루 공화국</translation>
    </message>
    <message>
        <source>Independent State of Papua New Guinea</source>
        <translatorcomment>ISO 3166-1 PG, from iso-codes 4.15.0</translatorcomment>
        <translation>파푸아뉴기니 독립국</translation>
    </message>
    <message>
        <source>Republic of the Philippines</source>
        <translatorcomment>ISO 3166-1 PH, from iso-codes 4.15.0</translatorcomment>
        <translation>필리핀 공화국</translation>
    </message>
    <message>
        <source>Islamic Republic of Pakistan</source>
        <translatorcomment>ISO 3166-1 PK, from iso-codes 4.15.0</translatorcomment>
        <translation>파키스탄 이슬람 공화국</translation>
    </message>
    <message>
        <source>Republic of Poland</source>
        <translatorcomment>ISO 3166-1 PL, from iso-codes 4.15.0</translatorcomment>
        <translation>폴란드 공화국</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translatorcomment>ISO 3166-1 PM, from iso-codes 4.15.0</translatorcomment>
        <translation>생피에르 미클롱</translation>
    </message>
    <message>
        <source>Palestine, State of</source>
        <translatorcomment>ISO 3166-1 PS, from iso-codes 4.15.0</translatorcomment>
        <translation>팔레스타인</translation>
    </message>
    <message>
        <source>the State of Palestine</source>
        <translatorcomment>ISO 3166-1 PS, from iso-codes 4.15.0</translatorcomment>
        <translation>팔레스타인</translation>
    </message>
    <message>
        <source>Portuguese Republic</source>
        <translatorcomment>ISO 3166-1 PT, from iso-codes 4.15.0</translatorcomment>
        <translation>포르투갈 공화국</translation>
    </message>
    <message>
        <source>Republic of Palau</source>
        <translatorcomment>ISO 3166-1 PW, from iso-codes 4.15.0</translatorcomment>
        <translation>팔라우 공화국</translation>
    </message>
    <message>
        <source>Republic of Paraguay</source>
        <translatorcomment>ISO 3166-1 PY, from iso-codes 4.15.0</translatorcomment>
        <translation>파라과이 공화국</translation>
    </message>
    <message>
        <source>State of Qatar</source>
        <translatorcomment>ISO 3166-1 QA, from iso-codes 4.15.0</translatorcomment>
        <translation>카타르</translation>
    </message>
    <message>
        <source>Réunion</source>
        <translatorcomment>ISO 3166-1 RE, from iso-codes 4.15.0</translatorcomment>
        <translation>레위니옹</translation>
    </message>
    <message>
        <source>Republic of Serbia</source>
        <translatorcomment>ISO 3166-1 RS, from iso-codes 4.15.0</translatorcomment>
        <translation>세르비아 공화국</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translatorcomment>ISO 3166-1 RU, from iso-codes 4.15.0</translatorcomment>
        <translation>러시아 연방</translation>
    </message>
    <message>
        <source>Rwandese Republic</source>
        <translatorcomment>ISO 3166-1 RW, from iso-codes 4.15.0</translatorcomment>
        <translation>르완다 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Saudi Arabia</source>
        <translatorcomment>ISO 3166-1 SA, from iso-codes 4.15.0</translatorcomment>
        <translation>사우디아라비아 왕국</translation>
    </message>
    <message>
        <source>Republic of the Sudan</source>
        <translatorcomment>ISO 3166-1 SD, from iso-codes 4.15.0</translatorcomment>
        <translation>수단 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Sweden</source>
        <translatorcomment>ISO 3166-1 SE, from iso-codes 4.15.0</translatorcomment>
        <translation>스웨덴 왕국</translation>
    </message>
    <message>
        <source>Republic of Singapore</source>
        <translatorcomment>ISO 3166-1 SG, from iso-codes 4.15.0</translatorcomment>
        <translation>싱가포르 공화국</translation>
    </message>
    <message>
        <source>Republic of Slovenia</source>
        <translatorcomment>ISO 3166-1 SI, from iso-codes 4.15.0</translatorcomment>
        <translation>슬로베니아 공화국</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translatorcomment>ISO 3166-1 SK, from iso-codes 4.15.0</translatorcomment>
        <translation>슬로바키아</translation>
    </message>
    <message>
        <source>Republic of Sierra Leone</source>
        <translatorcomment>ISO 3166-1 SL, from iso-codes 4.15.0</translatorcomment>
        <translation>시에라리온 공화국</translation>
    </message>
    <message>
        <source>Republic of San Marino</source>
        <translatorcomment>ISO 3166-1 SM, from iso-codes 4.15.0</translatorcomment>
        <translation>산마리노 공화국</translation>
    </message>
    <message>
        <source>Republic of Senegal</source>
        <translatorcomment>ISO 3166-1 SN, from iso-codes 4.15.0</translatorcomment>
        <translation>세네갈 공화국</translation>
    </message>
    <message>
        <source>Federal Republic of Somalia</source>
        <translatorcomment>ISO 3166-1 SO, from iso-codes 4.15.0</translatorcomment>
        <translation>소말리아 연방 공화국</translation>
    </message>
    <message>
        <source>Republic of Suriname</source>
        <translatorcomment>ISO 3166-1 SR, from iso-codes 4.15.0</translatorcomment>
        <translation>수리남 공화국</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translatorcomment>ISO 3166-1 SY, from iso-codes 4.15.0</translatorcomment>
        <translation>시리아 아랍 공화국</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translatorcomment>ISO 3166-1 SZ, from iso-codes 4.15.0</translatorcomment>
        <translation>에스와티니</translation>
    </message>
    <message>
        <source>Kingdom of Eswatini</source>
        <translatorcomment>ISO 3166-1 SZ, from iso-codes 4.15.0</translatorcomment>
        <translation>에스와티니 왕국</translation>
    </message>
    <message>
        <source>Republic of Chad</source>
        <translatorcomment>ISO 3166-1 TD, from iso-codes 4.15.0</translatorcomment>
        <translation>차드 공화국</translation>
    </message>
    <message>
        <source>Togolese Republic</source>
        <translatorcomment>ISO 3166-1 TG, from iso-codes 4.15.0</translatorcomment>
        <translation>토고 공화국</translation>
    </message>
    <message>
        <source>Kingdom of Thailand</source>
        <translatorcomment>ISO 3166-1 TH, from iso-codes 4.15.0</translatorcomment>
        <translation>타일랜드 왕국</translation>
    </message>
    <message>
        <source>Republic of Tajikistan</source>
        <translatorcomment>ISO 3166-1 TJ, from iso-codes 4.15.0</translatorcomment>
        <translation>타지키스탄 공화국</translation>
    </message>
    <message>
        <source>Timor-Leste</source>
        <translatorcomment>ISO 3166-1 TL, from iso-codes 4.15.0</translatorcomment>
        <translation>동티모르</translation>
    </message>
    <message>
        <source>Democratic Republic of Timor-Leste</source>
        <translatorcomment>ISO 3166-1 TL, from iso-codes 4.15.0</translatorcomment>
        <translation>동티모르 민주 공화국</translation>
    </message>
    <message>
        <source>Republic of Tunisia</source>
        <translatorcomment>ISO 3166-1 TN, from iso-codes 4.15.0</translatorcomment>
        <translation>튀니지 공화국</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translatorcomment>ISO 3166-1 TO, from iso-codes 4.15.0</translatorcomment>
        <translation>통가</translation>
    </message>
    <message>
        <source>Kingdom of Tonga</source>
        <translatorcomment>ISO 3166-1 TO, from iso-codes 4.15.0</translatorcomment>
        <translation>통가 왕국</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translatorcomment>ISO 3166-1 TR, from iso-codes 4.15.0</translatorcomment>
        <translation>튀르키예</translation>
    </message>
    <message>
        <source>Republic of Türkiye</source>
        <translatorcomment>ISO 3166-1 TR, from iso-codes 4.15.0</translatorcomment>
        <translation>튀르키예 공화국</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translatorcomment>ISO 3166-1 TT, from iso-codes 4.15.0</translatorcomment>
        <translation>트리니다드 토바고</translation>
    </message>
    <message>
        <source>Republic of Trinidad and Tobago</source>
        <translatorcomment>ISO 3166-1 TT, from iso-codes 4.15.0</translatorcomment>
        <translation>트리니다드 토바고 공화국</translation>
    </message>
    <message>
        <source>Taiwan, Province of China</source>
        <translatorcomment>ISO 3166-1 TW, from iso-codes 4.15.0</translatorcomment>
        <translation>타이완, 중국령</translation>
    </message>
    <message>
        <source>Tanzania, United Republic of</source>
        <translatorcomment>ISO 3166-1 TZ, from iso-codes 4.15.0</translatorcomment>
        <translation>탄자니아 연방 공화국</translation>
    </message>
    <message>
        <source>United Republic of Tanzania</source>
        <translatorcomment>ISO 3166-1 TZ, from iso-codes 4.15.0</translatorcomment>
        <translation>탄자니아 연방 공화국</translation>
    </message>
    <message>
        <source>Republic of Uganda</source>
        <translatorcomment>ISO 3166-1 UG, from iso-codes 4.15.0</translatorcomment>
        <translation>우간다 공화국</translation>
    </message>
    <message>
        <source>United States</source>
        <translatorcomment>ISO 3166-1 US, from iso-codes 4.15.0</translatorcomment>
        <translation>미국</translation>
    </message>
    <message>
        <source>Eastern Republic of Uruguay</source>
        <translatorcomment>ISO 3166-1 UY, from iso-codes 4.15.0</translatorcomment>
        <translation>동 우루과이 공화국</translation>
    </message>
    <message>
        <source>Republic of Uzbekistan</source>
        <translatorcomment>ISO 3166-1 UZ, from iso-codes 4.15.0</translatorcomment>
        <translation>우즈베키스탄 공화국</translation>
    </message>
    <message>
        <source>Holy See (Vatican City State)</source>
        <translatorcomment>ISO 3166-1 VA, from iso-codes 4.15.0</translatorcomment>
        <translation>바티칸 시티 (Holy See)</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translatorcomment>ISO 3166-1 VC, from iso-codes 4.15.0</translatorcomment>
        <translation>세인트빈센트 그레나딘</translation>
    </message>
    <message>
        <source>Venezuela, Bolivarian Republic of</source>
        <translatorcomment>ISO 3166-1 VE, from iso-codes 4.15.0</translatorcomment>
        <translation>베네수엘라 볼리바르 공화국</translation>
    </message>
    <message>
        <source>Bolivarian Republic of Venezuela</source>
        <translatorcomment>ISO 3166-1 VE, from iso-codes 4.15.0</translatorcomment>
        <translation>베네수엘라 볼리바르 공화국</translation>
    </message>
    <message>
        <source>Virgin Islands, British</source>
        <translatorcomment>ISO 3166-1 VG, from iso-codes 4.15.0</translatorcomment>
        <translation>버진 제도, 영국령</translation>
    </message>
    <message>
        <source>Virgin Islands, U.S.</source>
        <translatorcomment>ISO 3166-1 VI, from iso-codes 4.15.0</translatorcomment>
        <translation>버진 제도, 미국령</translation>
    </message>
    <message>
        <source>Virgin Islands of the United States</source>
        <translatorcomment>ISO 3166-1 VI, from iso-codes 4.15.0</translatorcomment>
        <translation>미국령 버진 제도</translation>
    </message>
    <message>
        <source>Viet Nam</source>
        <translatorcomment>ISO 3166-1 VN, from iso-codes 4.15.0</translatorcomment>
        <translation>베트남</translation>
    </message>
    <message>
        <source>Socialist Republic of Viet Nam</source>
        <translatorcomment>ISO 3166-1 VN, from iso-codes 4.15.0</translatorcomment>
        <translation>베트남 사회주의 공화국</translation>
    </message>
    <message>
        <source>Republic of Vanuatu</source>
        <translatorcomment>ISO 3166-1 VU, from iso-codes 4.15.0</translatorcomment>
        <translation>바누아투 공화국</translation>
    </message>
    <message>
        <source>Republic of Yemen</source>
        <translatorcomment>ISO 3166-1 YE, from iso-codes 4.15.0</translatorcomment>
        <translation>예멘 공화국</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translatorcomment>ISO 3166-1 YT, from iso-codes 4.15.0</translatorcomment>
        <translation>마요트</translation>
    </message>
    <message>
        <source>Yugoslavia, (Socialist) Federal Republic of</source>
        <translation>유고슬라비아 사회주의 연방 공화국</translation>
    </message>
    <message>
        <source>Republic of South Africa</source>
        <translatorcomment>ISO 3166-1 ZA, from iso-codes 4.15.0</translatorcomment>
        <translation>남아프리카 공화국</translation>
    </message>
    <message>
        <source>Republic of Zambia</source>
        <translatorcomment>ISO 3166-1 ZM, from iso-codes 4.15.0</translatorcomment>
        <translation>잠비아 공화국</translation>
    </message>
    <message>
        <source>Republic of Zimbabwe</source>
        <translatorcomment>ISO 3166-1 ZW, from iso-codes 4.15.0</translatorcomment>
        <translation>짐바브웨 공화국</translation>
    </message>
    <message>
        <source>Republic of Seychelles</source>
        <translatorcomment>ISO 3166-1 SC, from iso-codes 4.15.0</translatorcomment>
        <translation>세이셸 공화국</translation>
    </message>
    <message>
        <source>Republic of South Sudan</source>
        <translatorcomment>ISO 3166-1 SS, from iso-codes 4.15.0</translatorcomment>
        <translation>남수단 공화국</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translatorcomment>ISO 3166-1 ST, from iso-codes 4.15.0</translatorcomment>
        <translation>상투메 프린시페</translation>
    </message>
    <message>
        <source>Democratic Republic of Sao Tome and Principe</source>
        <translatorcomment>ISO 3166-1 ST, from iso-codes 4.15.0</translatorcomment>
        <translation>상투메 프린시페 민주 공화국</translation>
    </message>
    <message>
        <source>Republic of El Salvador</source>
        <translatorcomment>ISO 3166-1 SV, from iso-codes 4.15.0</translatorcomment>
        <translation>엘살바도르 공화국</translation>
    </message>
    <message>
        <source>Sint Maarten (Dutch part)</source>
        <translatorcomment>ISO 3166-1 SX, from iso-codes 4.15.0</translatorcomment>
        <translation>신트마르턴 (네덜란드령)</translation>
    </message>
    <message>
        <source>Independent State of Samoa</source>
        <translatorcomment>ISO 3166-1 WS, from iso-codes 4.15.0</translatorcomment>
        <translation>사모아</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source></source>
        <comment>country names The names by which readers of your language know a country or territory, separated by &quot;|&quot;, for typing into the dialer&apos;s lists: a name in your list or the English one is found anyway, so give the others people use (&quot;Holland&quot; for the Netherlands, short forms, older names). The English begins with the list&apos;s own name. Leave a translation empty where there are no other names; an empty translation adds none.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>Other country names</name>
    <message>
        <source>Afghanistan</source>
        <translation></translation>
    </message>
    <message>
        <source>Albania</source>
        <translation></translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation></translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>미국령 사모아</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation></translation>
    </message>
    <message>
        <source>Angola</source>
        <translation></translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation></translation>
    </message>
    <message>
        <source>Antigua|Antigua and Barbuda</source>
        <translation>앤티가 바부다</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation></translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation></translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation></translation>
    </message>
    <message>
        <source>Ascension Island</source>
        <translation>어센션</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>호주</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation></translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation></translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation></translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation></translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation></translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation></translation>
    </message>
    <message>
        <source>Barbuda|Antigua and Barbuda</source>
        <translation>앤티가 바부다</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>벨로루시</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation></translation>
    </message>
    <message>
        <source>Belize</source>
        <translation></translation>
    </message>
    <message>
        <source>Benin</source>
        <translation></translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation></translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation></translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation></translation>
    </message>
    <message>
        <source>Bosnia &amp; Herzegovina</source>
        <translation>보스니아</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation></translation>
    </message>
    <message>
        <source>British Virgin Islands|BVI</source>
        <translation>영국령 버진아일랜드|영국령 버진 제도</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>브루나이</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation></translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation></translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation></translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation></translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation></translation>
    </message>
    <message>
        <source>CapeVerde Islands|Cape Verde</source>
        <translation></translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation></translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>중앙아프리카</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation></translation>
    </message>
    <message>
        <source>Chatham Island</source>
        <translation></translation>
    </message>
    <message>
        <source>Chile</source>
        <translation></translation>
    </message>
    <message>
        <source>China</source>
        <translation>중화인민공화국</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation></translation>
    </message>
    <message>
        <source>Cocos-Keeling Islands|Cocos Islands|Keeling Islands</source>
        <translation>코코스 킬링 제도|킬링 제도</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation></translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation></translation>
    </message>
    <message>
        <source>Congo|Republic of the Congo|Congo-Brazzaville</source>
        <translation>콩고 공화국|콩고브라자빌</translation>
    </message>
    <message>
        <source>Congo (Zaire)|DR Congo|DRC|Democratic Republic of the Congo|Congo-Kinshasa</source>
        <translation>민주콩고|콩고킨샤사|자이르</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation></translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation></translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation></translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation></translation>
    </message>
    <message>
        <source>Curaçao</source>
        <translation></translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation></translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>체코 공화국</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation></translation>
    </message>
    <message>
        <source>Diego Garcia</source>
        <translation></translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation></translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>도미니카</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation></translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>티모르레스테</translation>
    </message>
    <message>
        <source>Easter Island|Rapa Nui</source>
        <translation>라파누이</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation></translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation></translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation></translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation></translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation></translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation></translation>
    </message>
    <message>
        <source>Faeroe Islands|Faroes</source>
        <translation>페로스 제도</translation>
    </message>
    <message>
        <source>Falkland Islands|Falklands</source>
        <translation>포클랜드|말비나스 제도</translation>
    </message>
    <message>
        <source>Fiji Islands</source>
        <translation></translation>
    </message>
    <message>
        <source>Finland</source>
        <translation></translation>
    </message>
    <message>
        <source>France</source>
        <translation></translation>
    </message>
    <message>
        <source>French Antilles</source>
        <translation></translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation></translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation></translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation></translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation></translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>그루지야</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation></translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation></translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation></translation>
    </message>
    <message>
        <source>Greece</source>
        <translation></translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation></translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation></translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation></translation>
    </message>
    <message>
        <source>Guam</source>
        <translation></translation>
    </message>
    <message>
        <source>Guantanamo Bay</source>
        <translation></translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation></translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation></translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation></translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation></translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation></translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation></translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation></translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation></translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation></translation>
    </message>
    <message>
        <source>India</source>
        <translation></translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation></translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>이란</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation></translation>
    </message>
    <message>
        <source>Ireland|Republic of Ireland|Eire</source>
        <translation>에이레|아일랜드 공화국</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation></translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>아이보리코스트|상아 해안</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>일본국</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation></translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation></translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation></translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation></translation>
    </message>
    <message>
        <source>Korea (North)|DPRK</source>
        <translation>북한|북조선</translation>
    </message>
    <message>
        <source>Korea (South)|Republic of Korea</source>
        <translation>한국|남한</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation></translation>
    </message>
    <message>
        <source>Kyrgyz Republic</source>
        <translation>키르기스 공화국|키르기즈스탄</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>라오스</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation></translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation></translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation></translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation></translation>
    </message>
    <message>
        <source>Libya</source>
        <translation></translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation></translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation></translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation></translation>
    </message>
    <message>
        <source>Macau</source>
        <translation></translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>마케도니아</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation></translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation></translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation></translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation></translation>
    </message>
    <message>
        <source>Mali Republic</source>
        <translation>말리 공화국</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation></translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation></translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation></translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation></translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation></translation>
    </message>
    <message>
        <source>Mayotte Island</source>
        <translation></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation></translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>미크로네시아</translation>
    </message>
    <message>
        <source>Midway Island</source>
        <translation>미드웨이섬</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation></translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation></translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation></translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation></translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation></translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation></translation>
    </message>
    <message>
        <source>Myanmar|Burma</source>
        <translation>버마</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation></translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation></translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation></translation>
    </message>
    <message>
        <source>Netherlands|Holland|The Netherlands</source>
        <translation>홀란드|화란</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>네덜란드령 안틸레스</translation>
    </message>
    <message>
        <source>Nevis</source>
        <translation></translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>뉴칼레도니아</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation></translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation></translation>
    </message>
    <message>
        <source>Niger</source>
        <translation></translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation></translation>
    </message>
    <message>
        <source>Niue</source>
        <translation></translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation></translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation></translation>
    </message>
    <message>
        <source>Oman</source>
        <translation></translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation></translation>
    </message>
    <message>
        <source>Palau</source>
        <translation></translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation></translation>
    </message>
    <message>
        <source>Panama</source>
        <translation></translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation></translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation></translation>
    </message>
    <message>
        <source>Peru</source>
        <translation></translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation></translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation></translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation></translation>
    </message>
    <message>
        <source>Réunion Island</source>
        <translation></translation>
    </message>
    <message>
        <source>Romania</source>
        <translation></translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>러시아</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation></translation>
    </message>
    <message>
        <source>St.Helena|Saint Helena|St. Helena|St Helena</source>
        <translation></translation>
    </message>
    <message>
        <source>St.Kitts/Nevis|St. Kitts and Nevis|St Kitts</source>
        <translation></translation>
    </message>
    <message>
        <source>St.Lucia|St. Lucia|St Lucia</source>
        <translation></translation>
    </message>
    <message>
        <source>St.Pierre &amp; Miquelon|St. Pierre and Miquelon</source>
        <translation></translation>
    </message>
    <message>
        <source>St.Vincent &amp; Grenadines|St. Vincent and the Grenadines|St Vincent</source>
        <translation>세인트빈센트</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation></translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>사우디</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation></translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation></translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation></translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation></translation>
    </message>
    <message>
        <source>Slovak Republic</source>
        <translation>슬로바키아 공화국</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation></translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation></translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>남아공|남아프리카</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>에스파냐</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation></translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation></translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation></translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>스와질란드</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation></translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation></translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>시리아</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>대만|중화민국</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation></translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation></translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>타이</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation></translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation></translation>
    </message>
    <message>
        <source>Tonga Islands</source>
        <translation></translation>
    </message>
    <message>
        <source>Trinidad &amp; Tobago</source>
        <translation>트리니다드|토바고</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation></translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>터키</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation></translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation></translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation></translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation></translation>
    </message>
    <message>
        <source>United Arab Emirates|UAE|Emirates</source>
        <translation>아랍 에미리트|에미리트</translation>
    </message>
    <message>
        <source>United Kingdom|UK|Britain|Great Britain|England|Scotland|Wales|Northern Ireland</source>
        <translation>그레이트브리튼|브리튼|잉글랜드|스코틀랜드|웨일스|북아일랜드|연합왕국</translation>
    </message>
    <message>
        <source>United States of America|USA|US|America|United States|U.S.A.</source>
        <translation>미합중국|아메리카</translation>
    </message>
    <message>
        <source>USVirgin Islands|US Virgin Islands|U.S. Virgin Islands</source>
        <translation>미국령 버진아일랜드|미국령 버진 제도</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation></translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation></translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation></translation>
    </message>
    <message>
        <source>Vatican City|Vatican</source>
        <translation>바티칸|바티칸 시국|교황청</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation></translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>월남</translation>
    </message>
    <message>
        <source>Wake Island</source>
        <translation></translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation></translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation></translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation></translation>
    </message>
    <message>
        <source>Zanzibar</source>
        <translation></translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation></translation>
    </message>
    <message>
        <source>El Salvador|Salvador</source>
        <translation>엘살바도르 공화국</translation>
    </message>
    <message>
        <source>Kosovo|Kosova</source>
        <translation>코소보 공화국|코소바</translation>
    </message>
    <message>
        <source>Montenegro|Crna Gora</source>
        <translation>몬테네그로</translation>
    </message>
    <message>
        <source>Samoa|Western Samoa|Independent State of Samoa</source>
        <translation>서사모아|사모아 독립국</translation>
    </message>
    <message>
        <source>São Tomé and Príncipe|Sao Tome and Principe|Sao Tome|São Tomé</source>
        <translation>상투메|상투메 프린시페 민주공화국</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>세이셸 공화국</translation>
    </message>
    <message>
        <source>Sint Maarten|St. Maarten|Saint Martin (Dutch part)</source>
        <translation>신트마르턴|세인트마틴</translation>
    </message>
    <message>
        <source>Solomon Islands|Solomons</source>
        <translation>솔로몬</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>남수단 공화국</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands|Turks &amp; Caicos|Turks and Caicos|TCI</source>
        <translation>터크스 케이커스|터크스 카이코스 제도</translation>
    </message>
    <message>
        <source>Wallis and Futuna|Wallis|Futuna</source>
        <translation>왈리스 푸투나|월리스 푸투나</translation>
    </message>
</context>
<context>
    <name>PlimMain</name>
    <message>
        <source>Zendrel</source>
        <translation>Zendrel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>Unit Converter</source>
        <translation>단위 변환기</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>국가 번호</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>달력</translation>
    </message>
    <message>
        <source>Wave File Analyzer</source>
        <translation>WAV 파일 분석기</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>    Kelvorn R&amp;D presents.... </source>
        <extracomment>The greeting under the menu; the blanks in front place it as designed.</extracomment>
        <translation>    Kelvorn R&amp;D 제공.... </translation>
    </message>
</context>
<context>
    <name>UConv</name>
    <message>
        <source>Unit Converter</source>
        <translation>단위 변환기</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A button&apos;s spoken name: %1 its caption (Convert, Clear), %2 the category it acts on.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Length/Distance</source>
        <translation>길이/거리</translation>
    </message>
    <message>
        <source>length/distance</source>
        <translation>길이/거리</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>야드</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>마일</translation>
    </message>
    <message>
        <source>         {feet           +          inch}</source>
        <extracomment>One caption over two boxes, &quot;feet&quot; over the left one and &quot;inch&quot; over the right; the blanks place the words over their boxes.</extracomment>
        <translation>          {피트           +           인치}</translation>
    </message>
    <message>
        <source>feet + inch, feet</source>
        <translation>피트 + 인치, 피트</translation>
    </message>
    <message>
        <source>feet + inch, inch</source>
        <translation>피트 + 인치, 인치</translation>
    </message>
    <message>
        <source>sq. m</source>
        <extracomment>Square metre.</extracomment>
        <translation>m²</translation>
    </message>
    <message>
        <source>sq. km</source>
        <extracomment>Square kilometre.</extracomment>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tsubo</source>
        <extracomment>Traditional Japanese unit of area (坪).</extracomment>
        <translation>평</translation>
    </message>
    <message>
        <source>sq. ft</source>
        <extracomment>Square foot.</extracomment>
        <translation>ft²</translation>
    </message>
    <message>
        <source>sq. yd</source>
        <extracomment>Square yard.</extracomment>
        <translation>yd²</translation>
    </message>
    <message>
        <source>ha</source>
        <extracomment>Hectare.</extracomment>
        <translation>ha</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>에이커</translation>
    </message>
    <message>
        <source>litter</source>
        <extracomment>The litre; spelt &quot;litter&quot; as designed.</extracomment>
        <translation>리터</translation>
    </message>
    <message>
        <source>gallon</source>
        <translation>갤런</translation>
    </message>
    <message>
        <source>quart</source>
        <translation>쿼트</translation>
    </message>
    <message>
        <source>pint</source>
        <translation>파인트</translation>
    </message>
    <message>
        <source>fluid ounce</source>
        <translation>액량 온스</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>Traditional Japanese unit of volume (合), not the verb.</extracomment>
        <translation>홉</translation>
    </message>
    <message>
        <source>Sho</source>
        <extracomment>Traditional Japanese unit of volume (升).</extracomment>
        <translation>되</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>oz</source>
        <extracomment>Ounce (weight).</extracomment>
        <translation>온스</translation>
    </message>
    <message>
        <source>lb</source>
        <extracomment>Pound (weight).</extracomment>
        <translation>파운드</translation>
    </message>
    <message>
        <source>Degrees of Celcius</source>
        <extracomment>Spelt &quot;Celcius&quot; as designed.</extracomment>
        <translation>섭씨 온도</translation>
    </message>
    <message>
        <source>Degrees of Fahrenheit</source>
        <translation>화씨 온도</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
</context>
<context>
    <name>UcHelp</name>
    <message>
        <source>Utility function:
 When &lt;Convert&gt; is clicked after typing one or two numerical 
value(s) in window(s), numbers converted to each unit are 
generated and displayed in all windows at the same time.

 Five categories such as Length/Distance (1D), Area (2D), Volume 
(3D), Weight, and Temperature are independent each other.

 In Length/Distance, {feet + inch} allows to convert human beings&apos; 
height to and from &lt;cm&gt; practically.


Examples:
(A) Length/Distance
  Input 180 in window of &lt;cm&gt; and click &lt;Convert&gt;.

(B) Length/Distance
  Input 5 feet 11 inches to {feet + inch} and click &lt;Convert&gt;.
</source>
        <translation>기능:
 칸에 숫자를 한두 개 입력하고 &lt;변환&gt;을 누르면, 각 단위로
환산한 값이 모든 칸에 한꺼번에 표시됩니다.

 길이/거리 (1차원), 면적 (2차원), 부피 (3차원), 무게, 온도의
다섯 범주는 서로 독립되어 있습니다.

 길이/거리의 {피트 + 인치}로는 사람의 키를 &lt;cm&gt;로,
또 &lt;cm&gt;에서 손쉽게 환산할 수 있습니다.


예:
(A) 길이/거리
  &lt;cm&gt; 칸에 180을 입력하고 &lt;변환&gt;을 누릅니다.

(B) 길이/거리
  {피트 + 인치}에 5피트 11인치를 입력하고
  &lt;변환&gt;을 누릅니다.
</translation>
    </message>
</context>
<context>
    <name>UnitRelation</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>야드</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>야드</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>마일</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>마일</translation>
    </message>
    <message>
        <source>sq. m</source>
        <translation>제곱미터</translation>
    </message>
    <message>
        <source>sq. km</source>
        <translation>제곱킬로미터</translation>
    </message>
    <message>
        <source>tsubo</source>
        <translation>평</translation>
    </message>
    <message>
        <source>sq. ft</source>
        <translation>제곱피트</translation>
    </message>
    <message>
        <source>sq. yd</source>
        <translation>제곱야드</translation>
    </message>
    <message>
        <source>ha</source>
        <translation>헥타르</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>에이커</translation>
    </message>
    <message>
        <source>acres</source>
        <translation>에이커</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>리터</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>리터</translation>
    </message>
    <message>
        <source>gallon</source>
        <translation>갤런</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>갤런</translation>
    </message>
    <message>
        <source>quart</source>
        <translation>쿼트</translation>
    </message>
    <message>
        <source>quarts</source>
        <translation>쿼트</translation>
    </message>
    <message>
        <source>pint</source>
        <translation>파인트</translation>
    </message>
    <message>
        <source>pints</source>
        <translation>파인트</translation>
    </message>
    <message>
        <source>fluid ounce</source>
        <translation>액량 온스</translation>
    </message>
    <message>
        <source>fluid ounces</source>
        <translation>액량 온스</translation>
    </message>
    <message>
        <source>go</source>
        <translation>홉</translation>
    </message>
    <message>
        <source>sho</source>
        <translation>되</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>온스</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>파운드</translation>
    </message>
    <message>
        <source>degrees Fahrenheit = degrees Celsius × %1 ÷ %2 + %3</source>
        <translation>화씨 온도 = 섭씨 온도 × %1 ÷ %2 + %3</translation>
    </message>
    <message>
        <source>degrees Celsius = (degrees Fahrenheit − %1) × %2 ÷ %3</source>
        <translation>섭씨 온도 = (화씨 온도 − %1) × %2 ÷ %3</translation>
    </message>
</context>
<context>
    <name>WavAnalMain</name>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source> KHz</source>
        <extracomment>Unit after the sampling frequency, with the blank before it; designed as &quot;KHz&quot;.</extracomment>
        <translation> kHz</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for a value box that shows nothing yet.</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Wave File Analyzer</source>
        <translation>WAV 파일 분석기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Header Information</source>
        <translation>헤더 정보</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>샘플링 주파수</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>샘플당 비트 수</translation>
    </message>
    <message>
        <source>Invalid wave file format</source>
        <translation>WAV 파일 형식이 올바르지 않습니다</translation>
    </message>
</context>
</TS>
