<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>버전 %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>감사의 말:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. 라이브러리 파일이 포함되어 있습니다. &lt;a href=&quot;%2&quot;&gt;소스 코드 보기&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;링크&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>파일 분석</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>현재 사용할 수 있는 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>버전 %1을(를) 다운로드할 수 있습니다.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>시작할 때 이 버전에 대해 다시 알리지 않음</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>업데이트 확인 - 네트워크 오류</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>필터 적용 중...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>필터 실행 취소 중...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>변경 내역 - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>축을 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>X축 눈금 표시</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>X축 눈금선 표시</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Y축 눈금 표시</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Y축 눈금선 표시</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>범례 표시</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>인쇄 오류</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>인쇄를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF 저장</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>%1을(를) 읽을 수 없어 %2(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>CLI 명령을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>CLI 명령 &quot;%1&quot;을(를) 저장했지만, 쓰인 그대로는 실행되지 않습니다: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>필드 수</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>비어 있지 않은 필드 수</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>빈 필드 수</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>비어 있지 않은 필드 비율(%)</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>최소 필드 길이</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>최대 필드 길이</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>데이터 형식</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>열 제목</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>전체 테이블</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>선택한 값</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>같은 열</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>모든 열</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>분석 계산 중...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>선택한 파일 없음</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재 파일</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>확장자:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 방식:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>헤더 행:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>열 선택</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>지원되는 파일 (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>열린 탭, 최근 파일 또는 사이드바 폴더에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>열 이름 입력:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>열 %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>미리 보기 - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (전체 %2행 중 %1행 표시)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>새 파일(&amp;N)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>새 창(&amp;W)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기(&amp;F)</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>다른 이름으로 파일 저장(&amp;A)</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>표시된 데이터를 다른 이름으로 저장(&amp;V)</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>모든 파일 저장</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>파일 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>모든 파일 닫기</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>폴더 닫기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>JSON 또는 XML에서 가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>JSON 또는 XML로 내보내기(&amp;X)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF로 내보내기</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>다른 매개 변수로 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>파일 저장 매개 변수 설정</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>파일 경로를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>폴더 경로를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>파일 이름을 클립보드에 복사</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>파일 병합</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>파일 분할</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>파일 복제(&amp;L)</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>파일 이동</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>파일 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>파일 관리자에서 파일 표시(&amp;H)</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>파일이 있는 폴더에서 외부 터미널 열기(&amp;T)</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>텍스트 편집기에서 파일 열기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>셀 잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>셀 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>헤더와 함께 셀 복사</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>셀 붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>선택한 셀 편집(&amp;E)</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>편집 중지(&amp;S)</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>셀 내용 위로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>셀 내용 아래로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>셀 내용 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>셀 내용 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>행 위로 이동</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>행 아래로 이동</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>열 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>열 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>셀 내용을 지정한 위치로 이동...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>행을 지정한 행 바로 위로 이동...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>열을 지정한 열의 왼쪽으로 이동...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>위에 행 삽입</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>왼쪽에 열 삽입</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>아래에 행 삽입</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>오른쪽에 열 삽입</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>위에 행 여러 번 삽입</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>왼쪽에 열 여러 번 삽입</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>셀 삽입, 행의 나머지를 오른쪽으로 밀기</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>셀 삽입, 열의 나머지를 아래로 밀기</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>테이블 행/열 바꿈</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>선택한 셀 행/열 바꿈</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>대문자</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>소문자</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>단어 첫 글자만 대문자</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>대문자 카멜 표기법</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>소문자 카멜 표기법</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>대문자 스네이크 표기법</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>소문자 스네이크 표기법</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>머리글자 약어로 변환</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>정수 앞을 0으로 채우기</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>숫자 형식 변환</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>앞의 0 제거</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>선택한 셀에 임의의 정수 입력</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>선택한 셀에 임의의 소수(부동 소수점) 입력</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>소수 자릿수 설정</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>날짜/시간 형식 변환</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>선택한 셀에 현재 날짜/시간(지금) 입력</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>셀 내용 지우기</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>행 삭제</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>열 삭제</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>중복 행 삭제</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>중복 열 삭제</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>중복 행 삭제(선택한 열만 기준)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>중복 열 삭제(선택한 행만 기준)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>빈 행 삭제</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>빈 열 삭제</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>빈 행 삭제(선택한 열만 기준)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>빈 열 삭제(선택한 행만 기준)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>선택한 셀 삭제, 행의 나머지를 왼쪽으로 밀기</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>선택한 셀 삭제, 열의 나머지를 위로 밀기</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>선택한 셀이 있는 행 전체 삭제</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>선택한 셀이 있는 열 전체 삭제</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>필터로 제외된 데이터와 숨겨진 데이터 모두 삭제</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>선택한 열 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>선택한 열 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>선택한 행 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>선택한 행 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>선택한 셀 가로로 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>선택한 셀 가로로 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>선택한 셀 세로로 정렬 - 오름차순</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>선택한 셀 세로로 정렬 - 내림차순</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>셀 내용을 지정한 위치에 복제...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>선택한 셀 내용 위로 복제</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>선택한 셀 내용 아래로 복제</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>선택한 셀 내용 왼쪽으로 복제</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>선택한 셀 내용 오른쪽으로 복제</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>행 복제</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>열 복제</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>행 여러 번 복제</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>열 여러 번 복제</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>활성 셀 내용을 선택한 모든 셀에 복사</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>선택한 셀을 연속 데이터로 채우기</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>선택한 셀 행 방향으로 재구성</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>선택한 셀 열 방향으로 재구성</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>선택한 셀 가로로 연결</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>선택한 셀 세로로 연결</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>선택한 셀 가로로 연결, 행의 나머지를 왼쪽으로 밀기</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>선택한 셀 가로로 분할</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>선택한 셀 세로로 분할</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>선택한 셀 가로로 분할, 행의 나머지를 오른쪽으로 밀기</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>선택한 셀의 왼쪽 부분만 남기기</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>선택한 셀의 가운데 부분만 남기기</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>선택한 셀의 오른쪽 부분만 남기기</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>필터 추가</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>정규식 필터 추가</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>필터 보기/편집</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>선택한 행 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>선택한 열 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>정규식으로 선택한 행 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>정규식으로 선택한 열 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>선택한 셀 내용으로 선택한 행 필터링</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>선택한 셀 내용으로 선택한 열 필터링</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>선택한 열에서 필터링할 값 선택</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>개별 필터 제거</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>모든 필터 제거</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>필터 새로 고침</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>선택한 행 숨기기</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>선택한 열 숨기기</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>선택한 행 외 모두 숨기기</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>선택한 열 외 모두 숨기기</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>빈 행 숨기기</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>빈 열 숨기기</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>숨겨진 행 모두 표시</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>숨겨진 열 모두 표시</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>선택 영역의 숨겨진 행 표시</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>선택 영역의 숨겨진 열 표시</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>빈 행 표시</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>빈 열 표시</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>셀 내용 앞에 추가(&amp;B)</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>셀 내용 뒤에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>선택한 셀 앞뒤 공백 제거(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>불필요한 행 및 열 삭제(&amp;X)</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>ID 열 추가 또는 업데이트(&amp;O)</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>위로 선택</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>아래로 선택</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>왼쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>오른쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>블록 단위로 위로 선택</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>블록 단위로 아래로 선택</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>블록 단위로 왼쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>블록 단위로 오른쪽으로 선택</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>열 맨 위까지 선택(헤더 제외)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>열 맨 아래까지 선택</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>행 처음까지 선택(헤더 제외)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>행 끝까지 선택</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>열 전체 선택</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>열 전체 선택(헤더 제외)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>행 전체 선택</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>행 전체 선택(헤더 제외)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>테이블 전체 선택</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>선택 영역 위로 이동</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>선택 영역 아래로 이동</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>선택 영역 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>선택 영역 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>블록 단위로 선택 영역 위로 이동</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>블록 단위로 선택 영역 아래로 이동</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>블록 단위로 선택 영역 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>블록 단위로 선택 영역 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>행 단위로 선택 반전(헤더 제외)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>열 단위로 선택 반전(헤더 제외)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>중복 행 선택</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>중복 열 선택</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>활성 셀부터 지정한 위치까지 선택...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>중복 행 선택(선택한 열만 기준)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>중복 열 선택(선택한 행만 기준)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>다음 일치 항목을 선택 영역에 추가</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>모든 일치 항목 선택</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기(&amp;F)</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>다음 일치 항목 찾기(&amp;N)</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>이전 일치 항목 찾기(&amp;P)</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>모든 일치 항목 찾기(&amp;A)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>다음 일치 항목 바꾸기(&amp;X)</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>이전 일치 항목 바꾸기(&amp;V)</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>모든 일치 항목 바꾸기(&amp;L)</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>선택한 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>선택한 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>선택한 행까지 헤더 행으로 설정</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>선택한 열까지 헤더 열로 설정</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>선택한 셀까지 헤더로 설정</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>헤더 행 해제</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>헤더 열 해제</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>모든 헤더 해제</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>헤더 행 및 헤더 열 고정 설정/해제</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>명령 런처(&amp;C)</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>파일 분석 창 열기(&amp;W)</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>통계 - 선택한 열(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>통계 - 모든 열(&amp;T)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>통계 - 선택한 셀(&amp;L)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>통계 - 열별 선택한 셀(&amp;B)</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>열 분석 - 선택한 열(&amp;A)</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>열 분석 - 모든 열(&amp;N)</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>고유 값 - 선택한 열(&amp;U)</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>피벗 테이블 - 선택한 열(&amp;P)</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>차트 - 선택한 열(&amp;H)</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>열 조회(&amp;K)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>열 비교 및 조정</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>CLI 명령 추가</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>CLI 명령 편집</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>CLI 명령 실행</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>CLI 명령 제거</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>CLI 명령 복제</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>파일 찾아가기(&amp;F)</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>셀 찾아가기(&amp;C)</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>열 이름으로 찾아가기</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>오른쪽 탭으로 전환(&amp;R)</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>왼쪽 탭으로 전환(&amp;L)</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>한 화면 위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>한 화면 아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>한 화면 왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>한 화면 오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>맨 위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>맨 아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>맨 왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>맨 오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>한 화면 위로 가기</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>한 화면 아래로 가기</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>한 화면 왼쪽으로 가기</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>한 화면 오른쪽으로 가기</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>맨 위로 가기</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>맨 아래로 가기</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>맨 왼쪽으로 가기</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>맨 오른쪽으로 가기</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>선택한 하이퍼링크 열기(&amp;H)</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>선택한 이메일 주소로 이메일 보내기(&amp;I)</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>선택한 용어를 웹에서 검색(&amp;S)</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>선택한 장소를 지도에서 검색(&amp;M)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>설정 편집(&amp;S)</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>바로 가기 키 편집(&amp;K)</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>파일 확장자 옵션 편집(&amp;F)</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>환경 설정 파일 폴더 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>버그 신고(&amp;B)</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>기능 요청(&amp;F)</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>설문 조사 참여(&amp;S)</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>일반 의견/질문(&amp;G)</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서(&amp;D)</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>튜토리얼 열기(&amp;T)</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>튜토리얼을 기본값으로 복원(&amp;R)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인(&amp;U)</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>변경 내역 보기(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>현재 파일 외 모든 파일 닫기</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>탭 1로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>탭 2로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>탭 3으로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>탭 4로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>탭 5로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>탭 6으로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>탭 7로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>탭 8로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>탭 9로 전환</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>탭 10으로 전환</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>구분 기호를 지정하여 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>인코딩을 지정하여 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>구문 분석 방식을 지정하여 파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>파일 저장 구분 기호 설정</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>파일 저장 줄 바꿈 문자 설정</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>파일 저장 인코딩 설정</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>파일 저장 구문 분석 방식 설정</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>행 끝 구분 기호 포함 저장 설정/해제</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>파일이 외부에서 변경될 때의 동작 설정</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>텍스트 편집기 설정</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>편집할 때마다 저장 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>파일 저장 시 불필요한 행/열 삭제 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>읽기 전용 설정/해제</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>읽기 전용으로 열지 묻는 최소 파일 크기 설정(MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>파일을 다시 불러올 때 정렬 및 필터 유지 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>편집 창에서 탐색 키 처리 설정/해제</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>숫자 형식 설정</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>날짜 순서 설정</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>대/소문자 구분 정렬 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>탭 표시줄 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>사이드바 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>유틸리티 패널 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>사이드바 열린 파일 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>사이드바 폴더 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>행 레이블 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>열 레이블 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>편집 창 표시 설정/해제</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>첫 행 번호 설정</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>첫 열 번호 설정</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>열을 문자로 표시 설정/해제</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>글꼴 설정</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>글자 크기 설정</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>테마 설정</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>한 행 걸러 음영 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>한 열 걸러 음영 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>활성 셀의 행 강조 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>활성 셀의 열 강조 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>스크롤 후 행에 맞춤 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>스크롤 후 열에 맞춤 설정/해제</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>테이블 최소 행 수 설정</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>테이블 최소 열 수 설정</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>버퍼 행 수 설정</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>버퍼 열 수 설정</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>기본 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>기본 열 너비 설정</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최대 행 높이 설정</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최대 열 너비 설정</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>행 높이 자동 맞춤 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>열 너비 자동 맞춤 설정/해제</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>헤더 행 수 설정</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>헤더 열 수 설정</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>헤더 행 강조 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>헤더 열 강조 표시 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>헤더 행 고정 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>헤더 열 고정 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>하단 패널 표시 설정/해제</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>검색 엔진 설정</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>온라인 지도 설정</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>업데이트 확인 사용 설정/해제</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>파일을 열 때 가져오기 파일 형식 감지 설정/해제</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>파일/다시 불러오기</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>파일/저장 옵션</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>파일/파일 위치 정보</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>데이터/이동</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>데이터/삽입</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>데이터/행/열 바꿈</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>데이터/대/소문자</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>데이터/숫자</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>데이터/날짜 및 시간</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>데이터/삭제</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>데이터/정렬</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>데이터/복제</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>데이터/다중 셀</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>데이터/문자열 처리</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>데이터/필터</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>데이터/숨기기/표시</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>보기/셀 크기</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>보기/헤더</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>찾아가기</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>보기/테이블 크기</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>A에만 있음 (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>A와 B 모두에 있음 (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>B에만 있음 (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>열 비교 및 조정 - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>열 A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>열 B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>비교 옵션</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>앞뒤 공백 제거</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>비교할 파일과 열을 선택하십시오.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>마지막 변경 실행 취소</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>모든 변경 실행 취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>없는 열 추가</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>A에서 행 삭제</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>B에서 행 삭제</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>A에서 셀 선택</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>B에서 셀 선택</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>A의 열을 B에 병합</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>B의 열을 A에 병합</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>대상 파일에 없는 열 추가</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>행 삭제</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>셀 선택</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>B에 셀 추가</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>A에 셀 추가</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>B에 열 병합</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>A에 열 병합</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>B에 없는 A의 열 추가</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>A에 없는 B의 열 추가</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>A와 B 모두에 대해 파일과 열을 선택하십시오.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>열 비교 중...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>비교가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>열 %1의 파일을 불러오는 중...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>열 %2에 사용할 %1을(를) 불러오는 중...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>불러오기가 취소되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>비교가 완료되었습니다. 고유 값 %n개를 찾았습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>내보낼 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>내보내기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>원본이 JSON 또는 XML이 아닙니다.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>가져오기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>줄 %1, 열 %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>컨테이너 %n개가 닫히기 전에 텍스트가 끝납니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>%1에서 시작하는 문자열이 닫히지 않았습니다.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>%1에 불완전한 true, false 또는 null이 있습니다.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>%1에 예기치 않은 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>JSON 텍스트에 값이 없습니다.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>JSON 텍스트가 객체나 배열이 아닌 단일 값입니다.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>테이블이 %L1행 x %L2열, 약 %3 크기가 됩니다. 가져오기는 최대 %4까지만 기록합니다.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>엔터티로 인해 텍스트에 %L1자가 추가됩니다. 가져오기는 엔터티에서 최대 %L2자까지 받습니다.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>XML 텍스트가 줄 %1, 열 %2에서 올바른 형식이 아닙니다(%3). 테이블이 비어 있습니다.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>줄 %2, 열 %3에서 %1단계보다 깊게 중첩되어 있습니다. 가져오기는 최대 %1단계까지 읽습니다.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>열 이름이 줄 %2, 열 %3까지 %1을(를) 넘습니다. 가져오기에서 열 이름은 최대 %1까지만 받습니다.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>문서 형식에 속성이 %L1개보다 많이 선언되어 있습니다. 가져오기는 최대 %L1개까지 읽습니다.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>줄 %2, 열 %3의 요소에 속성이 %L1개보다 많습니다. 가져오기는 요소 하나에서 최대 %L1개의 속성을 읽습니다.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>문서 형식의 기본값으로 인해 줄 %2, 열 %3까지 요소에 속성이 %L1개보다 많이 추가됩니다. 가져오기는 기본값에서 최대 %L1개까지 받습니다.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>엔터티 %1에 속성이 %L2개보다 많은 요소가 있습니다. 가져오기는 요소 하나에서 최대 %L2개의 속성을 읽습니다.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>길이에 비해 요소의 속성이 너무 많습니다. 줄 %2, 열 %3까지 속성을 %L1번보다 많이 비교해야 합니다. 이 길이의 텍스트를 가져올 때는 최대 %L1번까지 비교합니다.</translation>
    </message>
</context>
<context>
    <name>DelimiterOptions</name>
    <message>
        <source>(auto)</source>
        <translation>(auto)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>쉼표 (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>세미콜론 (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>세로 막대 (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공백</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>단위 구분 기호</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>열 복제 중...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>열 복제 실행 취소 중...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>원본 폴더</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>각 원본 폴더</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>다른 폴더</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>파일을 저장할 위치 선택:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>파일을 저장할 위치 선택:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>내보낼 형식 선택:</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>내보낼 파일 선택:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>현재 파일</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>열려 있는 모든 파일</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>이번 내보내기의 다른 테이블이 이 파일에 기록됩니다.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>다음 내보내기가 완료되었습니다:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>다음 내보내기가 실패했습니다:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>다음 내보내기가 취소되었습니다:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>파일 관리자에서 내보낸 파일 표시</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>확장자</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>구분 기호</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>줄 바꿈 문자</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>인코딩</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>구문 분석 방식</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>파일 확장자 매개 변수</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>아래에서 파일 확장자별 매개 변수를 설정하십시오.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>매개 변수를 기본값으로 복원</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>JSON 또는 XML이 아닙니다. 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (로컬 파일)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(저장할 수 없습니다. 잘못된 파일 형식입니다.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(잘림)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>폴더 경로:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>행/열 수:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>읽기 전용:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>헤더 행:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>헤더 열:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>자동 맞춤:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>최대 크기(px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>첫 번호:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>줄 바꿈 문자:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 방식:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2바이트)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2바이트)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2바이트)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1바이트</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2바이트)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>강조 표시</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>불러오기 매개 변수</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>저장 매개 변수</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(어떤 줄 바꿈 문자로도 불러올 수 있습니다.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(저장되지 않음)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>구분 기호는 ASCII 문자 하나로 제한됩니다.&lt;br&gt;&lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;탭&lt;/strong&gt;, &lt;strong&gt;공백&lt;/strong&gt; 또는 &lt;strong&gt;(없음)&lt;/strong&gt;을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>새 파일 이름:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>파일 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln행</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln열</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>행 %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>열 %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>행 %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>열 %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>필터 관리자</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>숨겨진 행 및 열</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>모든 필터 제거</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>필터 새로 고침</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>선택한 셀 내용으로 선택한 열 필터링</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>필터 추가</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>모든 범위 표시(숨겨진 범위 목록 지우기)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>선택한 행 숨기기</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>선택한 열 숨기기</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>숨길 범위 추가</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>위치 %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>패턴 %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>대/소문자 구분 (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>정규식 (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>단어 단위로 일치 (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>셀 전체 일치 (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>선택한 셀에서만 찾기 (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>일치 항목 강조 표시 (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>바꾸기 미리 보기 (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>닫기 (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>모두 찾기</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>다음 바꾸기</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>이전 바꾸기</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;에 대한 일치 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>원격 서버가 연결을 거부했습니다(서버가 요청을 받지 않음).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>전체 응답을 받아 처리하기 전에 원격 서버가 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>원격 호스트 이름을 찾을 수 없습니다(잘못된 호스트 이름).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>원격 서버 연결 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>작업이 끝나기 전에 취소되었습니다.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS 핸드셰이크에 실패하여 암호화된 채널을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>네트워크 연결이 끊겨 연결이 중단되었습니다. 시스템이 다른 액세스 지점으로 로밍을 시작했습니다. 요청을 다시 보내면 연결이 복구되는 즉시 처리됩니다.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>네트워크 연결이 끊기거나 네트워크를 시작하지 못해 연결이 중단되었습니다.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>플랫폼 정책에 따라 현재 백그라운드 요청이 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>리디렉션을 따라가는 중 최대 한도에 도달했습니다. 기본 한도는 50입니다.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>리디렉션을 따라가는 중 네트워크 액세스 API가 암호화된 프로토콜(https)에서 암호화되지 않은 프로토콜(http)로의 리디렉션을 감지했습니다</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>알 수 없는 네트워크 관련 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>프록시 서버가 연결을 거부했습니다(프록시 서버가 요청을 받지 않음).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>전체 응답을 받아 처리하기 전에 프록시 서버가 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>프록시 호스트 이름을 찾을 수 없습니다(잘못된 프록시 호스트 이름).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>프록시 연결 시간이 초과되었거나 프록시가 보낸 요청에 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>프록시에서 요청을 처리하려면 인증이 필요하지만 제공된 자격 증명(있는 경우)을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>알 수 없는 프록시 관련 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>원격 콘텐츠에 대한 액세스가 거부되었습니다(HTTP 오류 403과 유사).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>원격 콘텐츠에 요청한 작업이 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>서버에서 원격 콘텐츠를 찾을 수 없습니다(HTTP 오류 404와 유사).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>원격 서버에서 콘텐츠를 제공하려면 인증이 필요하지만 제공된 자격 증명(있는 경우)을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>요청을 다시 보내야 했지만 업로드 데이터를 다시 읽을 수 없는 등의 이유로 실패했습니다.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>리소스의 현재 상태와 충돌하여 요청을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>요청한 리소스를 서버에서 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>원격 콘텐츠와 관련된 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>알 수 없는 프로토콜이어서 네트워크 액세스 API가 요청을 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>요청한 작업은 이 프로토콜에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>프로토콜 오류가 발생했습니다(구문 분석 오류, 잘못되거나 예기치 않은 응답 등).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>서버에 예기치 않은 상황이 발생하여 요청을 처리하지 못했습니다.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>서버가 요청을 처리하는 데 필요한 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>서버가 지금은 요청을 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>서버 응답과 관련된 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>가져오기 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>파일을 여기로</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>끌어다 놓으십시오.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>가져올 원본</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>로컬 파일</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>테이블 매개 변수</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>확장자:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>줄 바꿈 문자:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 방식:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>로컬 파일을 원본 폴더에 저장</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>가져오기 옵션</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>가져온 후 파일 열기</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>원본 파일 구조 유지</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>폴더에 저장</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>가져오는 중...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>다음 원본은 JSON 또는 XML이 아니므로 가져올 수 없습니다:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>다음 파일을 쓸 수 없습니다:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>다음 원본에는 테이블이 없어 가져오지 않았습니다:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>다음 원본은 테이블이 너무 커서 가져오지 않았습니다:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>다음 원본을 끝까지 읽을 수 없습니다. 테이블에는 읽은 부분만 들어 있습니다:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>JSON 파일 (*.json);;XML 파일 (*.xml);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>열 파일을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>원본이 너무 큼</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>%1의 원본이 너무 커서 가져올 수 없습니다. 다운로드는 최대 %2까지 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>네트워크 오류가 발생했습니다:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>열 파일을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>테이블 파일 (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 파일 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ 파일 (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>확장자 없음 (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>저장 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>이 파일은 열 비교 및 조정 창에 열려 있습니다. 파일을 닫으면 해당 창에서도 제거됩니다.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;L)</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>저장하지 않으면 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>파일이 없습니다. 먼저 저장하십시오.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>파일을 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>파일 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>파일 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>삭제 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>이 파일이 외부에서 변경되었습니다.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>다시 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>%1의 저장하지 않은 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 불러오기(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>다시 불러오지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>다른 프로그램이 파일 %1을(를) 삭제하거나 이동했습니다.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>계속 열어 두기(&amp;K)</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>찾는 중...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>이 빌드에는 웹 사이트가 지정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>구분 기호 명령:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>인코딩 명령:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>파일 모드 명령:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>필터 명령:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>테이블 크기 명령:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>사이드바 열기/닫기 (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>파일 속성 열기/닫기 (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>최근 파일 열기(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기(&amp;U)</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>저장 옵션(&amp;B)</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>파일 위치 정보(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>데이터(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>이동(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>행/열 바꿈(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>대/소문자(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>숫자(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>날짜 및 시간(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>삭제(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>정렬(&amp;S)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>복제(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>다중 셀(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>문자열 처리(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>필터(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>숨기기/표시(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>선택(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>찾기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>테이블 크기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>셀 크기(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>헤더(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>찾아가기(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>환경 설정(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>문의(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>폴더입니다.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>새 파일의 크기가 큽니다(%1 MB).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>어떻게 여시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>편집 모드(&amp;E)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>열지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>이 파일의 크기가 큽니다(%1 MB).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>읽기 전용 모드로 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>읽기 전용으로 열기(&amp;R)</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>편집 모드로 열기(&amp;E)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>&quot;%1&quot;을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>%1을(를) 열 수 있는 프로그램이 없습니다. 데스크톱에 이 파일을 여는 프로그램이 없고, $VISUAL이나 $EDITOR에 지정된 편집기(및 이를 실행할 터미널 에뮬레이터)도 없습니다. &quot;텍스트 편집기 설정&quot;으로 편집기를 선택하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>%3(으)로 %2을(를) 열기 위해 &quot;%1&quot;을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>선택한 CLI 명령에 구문이 없습니다.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>CLI 명령을 실행하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>터미널이 다른 명령을 실행하는 중입니다.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>필터: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>편집 가능</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>구분 기호: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>구분 기호(불러오기, 저장): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>선택: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>셀 길이: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>글꼴 선택:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>테마 선택:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>언어 선택:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>텍스트는 공백으로 구분하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;공백이 포함된 텍스트는 큰따옴표로 묶으십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;큰따옴표가 포함된 텍스트는 \를 이스케이프 문자로 사용하십시오(예: \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;숫자의 경우 첫 번째 숫자는 시작 값이고 두 번째 숫자는 간격입니다.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>모든 셀에 같은 텍스트</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>셀마다 다른 텍스트</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>앞에 추가 옵션 선택:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>뒤에 추가 옵션 선택:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>앞에 추가할 텍스트:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>뒤에 추가할 텍스트:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>선택한 셀을 채울 연속 데이터:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>뒤에 추가할 연속 데이터:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>앞에 추가할 연속 데이터:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>첫 ID 번호:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>정수여야 합니다.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>파일이 외부에서 변경될 때의 동작:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>자동으로 다시 불러오기</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>어떻게 할지 묻기</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>무시(아무것도 하지 않음)</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>날짜 순서:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>월 일 연도</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>일 월 연도</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>연도 월 일</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>숫자 형식:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>소수점으로 마침표 사용</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>소수점으로 쉼표 사용</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(현재 파일)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>새 열 삽입</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>기존 열 덮어쓰기</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>데이터를 쓸 파일 선택:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>데이터를 조회할 파일 선택:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>현재 파일을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>대상 키 열 입력:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>원본 키 열 입력:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>첫 번째 열을 사용하려면 비워 두고 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>선택한 열을 사용하려면 비워 두고 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>원본 값 열 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;키 열을 제외한 모든 열을 사용하려면 *를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>대상 값 열 입력:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>키 열 다음의 첫 번째 열을 사용하려면 비워 두고 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>새 열을 삽입하시겠습니까, 아니면 기존 열을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>임의의 값을 뽑을 범위나 값 입력:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>안내:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;0부터 100까지 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;숫자 하나를 입력하면 0부터 그 숫자까지의 범위가 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;범위: 최솟값과 최댓값을 &lt;b&gt;-&lt;/b&gt;로 구분합니다. 예: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;개별 값: 쉼표나 공백으로 구분합니다. 예: &lt;b&gt;1,3,5&lt;/b&gt; 또는 &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;범위와 개별 값을 섞어 쓸 수 있습니다. 예: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;범위를 여러 개 지정할 수도 있습니다. 예: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;숫자는 균등 분포에 따라 정해집니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;0.0부터 10.0까지 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;숫자 하나를 입력하면 0.0부터 그 숫자까지의 범위가 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;범위: 최솟값과 최댓값을 &lt;b&gt;-&lt;/b&gt;로 구분합니다. 예: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;개별 값: 쉼표나 공백으로 구분합니다. 예: &lt;b&gt;1.2,3.6,5&lt;/b&gt; 또는 &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;범위를 여러 개 지정할 수 있습니다. 예: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;범위와 개별 값을 섞어 쓸 수 없습니다. 섞어 쓰면 개별 값은 무시됩니다.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>예: 쉼표 또는 공백</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;구분 기호 없이 연결하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;줄 바꿈은 &lt;b&gt;\n&lt;/b&gt;을 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;탭은 &lt;b&gt;\t&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>구분 기호 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;처음 4자를 남기려면 &lt;b&gt;4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;마지막 4자를 빼고 모두 남기려면 &lt;b&gt;-4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>인덱스 입력:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>올바른 인덱스를 하나 입력해야 합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;마지막 4자를 남기려면 &lt;b&gt;4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;처음 4자를 빼고 모두 남기려면 &lt;b&gt;-4&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>숫자는 공백으로 구분하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;인덱스:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;양수는 왼쪽부터의 인덱스입니다(첫 번째 문자의 인덱스는 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;음수는 오른쪽부터의 인덱스입니다(마지막 문자의 인덱스는 -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;문자 수:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;양수는 인덱스 오른쪽의 문자를 남깁니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;음수는 인덱스 왼쪽의 문자를 남깁니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;예: 입력이 &lt;b&gt;2 5&lt;/b&gt;인 경우:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;예: 입력이 &lt;b&gt;-5 3&lt;/b&gt;인 경우:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;예: 입력이 &lt;b&gt;7 -4&lt;/b&gt;인 경우:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>인덱스와 문자 수 입력:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>인덱스와 문자 수, 두 숫자를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>자동 감지된 형식</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>사용자 지정 형식</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>예: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 형식</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>예: 2020-04-10T08:57:02Z (T와 Z는 생략 가능, 밀리초 허용)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 형식(날짜만)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>예: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix 에포크 시간(초)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>예: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix 에포크 시간(밀리초)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>예: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 형식</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>예: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>예: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;연도: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;월: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;일: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;시: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24시간제 전용), &lt;b&gt;HH&lt;/b&gt; (05, 24시간제 전용)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;분: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;초: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;초의 소수부: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;밀리초: &lt;b&gt;z&lt;/b&gt; 또는 &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;오전/오후: &lt;b&gt;AP&lt;/b&gt; 또는 &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; 또는 &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;해석하지 않을 텍스트는 큰따옴표로 묶으십시오. 이스케이프 문자는 \입니다.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>변환 전 형식 선택:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>자동 감지된 형식을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>새 날짜 형식 입력:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>현재 날짜 형식 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;예: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>안내(예시 날짜/시간은 현재 시각, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>변환 후 형식 선택:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>사용자 지정 형식을 사용하려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>현재 날짜/시간 형식 선택:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>예: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>예: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>날짜/시간 형식 입력:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(현재 숫자가 반대 형식이라고 가정합니다.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>예: 42137.24 또는 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>예: 42137,24 또는 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>사용자 지정 도메인 입력</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>지도 도메인 선택:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>검색 엔진 도메인 선택:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>예: google.de/maps와 같은 국가별 도메인</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>예: google.de와 같은 국가별 도메인</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>사용자 지정 지도 도메인 입력:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>사용자 지정 검색 엔진 도메인 입력:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>예: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;리소스와 매개 변수 키를 포함할 수 있습니다: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;포함하지 않으면 &lt;b&gt;/search?q=&lt;/b&gt;로 간주합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt;와 &lt;b&gt;www.&lt;/b&gt;도 포함할 수 있습니다.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>인코딩 설정:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>구문 분석 방식 선택:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>줄 바꿈 문자 설정:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>구분 기호 설정:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>구분 기호는 ASCII 문자 하나로 제한됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;구분 기호를 사용하지 않으려면 Enter 키를 누르십시오. 모든 데이터가 열 0에 표시됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;탭은 &lt;b&gt;\t&lt;/b&gt; 또는 &lt;b&gt;tab&lt;/b&gt;을 입력하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;공백은 공백 문자, &lt;b&gt;\s&lt;/b&gt; 또는 &lt;b&gt;space&lt;/b&gt;를 입력하십시오.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>복제본 파일 이름:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>원본과 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>파일을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>최근 파일 열기:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>파일 이름 바꾸기:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>새 필터 추가</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>필터 편집:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>필터 제거:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt;는 와일드카드 문자입니다. 예: &lt;b&gt;abc*&lt;/b&gt;는 &lt;b&gt;abcdef&lt;/b&gt;와 일치합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt;와 &lt;b&gt;&amp;&lt;/b&gt;는 OR 및 AND 연산자입니다. 예: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt;는 &lt;b&gt;def123abc&lt;/b&gt; 또는 &lt;b&gt;ghi&lt;/b&gt;와 일치하지만 &lt;b&gt;abc&lt;/b&gt;나 &lt;b&gt;def&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt;(NOT)는 조건에 맞지 않는 텍스트와만 일치합니다. 예: &lt;b&gt;!*abc*&lt;/b&gt;는 &lt;b&gt;def&lt;/b&gt;와 일치하지만 &lt;b&gt;abcdef&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt;와 &lt;b&gt;&amp;gt;&lt;/b&gt;는 미만과 초과를 뜻합니다. 예: &lt;b&gt;&amp;lt;50&lt;/b&gt;은 &lt;b&gt;30&lt;/b&gt;과 일치하지만 &lt;b&gt;70&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt;와 &lt;b&gt;&amp;gt;=&lt;/b&gt;는 이하와 이상을 뜻합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;&amp;lt;=50&lt;/b&gt;은 &lt;b&gt;50&lt;/b&gt;, &lt;b&gt;30&lt;/b&gt;과 일치하지만 &lt;b&gt;70&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;50+&lt;/b&gt;는 &lt;b&gt;50&lt;/b&gt;, &lt;b&gt;70&lt;/b&gt;과 일치하지만 &lt;b&gt;30&lt;/b&gt;과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 두 숫자 사이의 &lt;b&gt;-&lt;/b&gt;는 두 숫자 사이(양 끝 포함)의 숫자와 일치합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;예: &lt;b&gt;0-10&lt;/b&gt;은 &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, &lt;b&gt;10&lt;/b&gt;과 일치하지만 &lt;b&gt;12&lt;/b&gt;와는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 첫 문자가 &lt;b&gt;#&lt;/b&gt;이면 정규식을 사용하며 위의 구문은 모두 무시됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt;는 이스케이프 문자입니다. 위의 문자 자체와 일치시키려면 사용하십시오(예: &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; 또는 &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;참고: &lt;b&gt;#&lt;/b&gt;은 첫 문자일 때만 이스케이프하면 됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;정규식을 제외하면 대/소문자를 구분하지 않습니다. 필터 문자열 앞뒤의 공백은 무시됩니다.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>예:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; 또는 &lt;b&gt;G&lt;/b&gt; -&gt; 열 G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 행 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;col8&lt;/b&gt; -&gt; 열 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;col8&lt;/b&gt; -&gt; 열 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; 또는 &lt;b&gt;row25&lt;/b&gt; -&gt; 행 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>필터링할 열 또는 행:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>열 또는 행:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>열 </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>열 </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>행 </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>행 </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>숨길 행/열:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 또는 &lt;b&gt;r25&lt;/b&gt; -&gt; 행 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; 또는 &lt;b&gt;row1-5&lt;/b&gt; -&gt; 행 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; 또는 &lt;b&gt;A&lt;/b&gt; -&gt; 열 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 행 1-5, 열 A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; 또는 &lt;b&gt;column 8&lt;/b&gt; -&gt; 열 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; 또는 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 열 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 행 1-5, 열 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; 열 A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; 열 A, C, E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; 또는 &lt;b&gt;column 8&lt;/b&gt; -&gt; 열 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; 또는 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 열 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; 또는 &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 열 1, 3, 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 행 1, 3, 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>찾아갈 셀:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>찾아갈 열:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>찾아갈 파일:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>닫을 폴더:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>0 이상의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>1 이상의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>%1에서 %2 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>%1에서 %2 사이의 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>기본 열 너비 설정:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>잘못된 열 너비입니다. 0보다 큰 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>기본 행 높이 설정:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>잘못된 행 높이입니다. 0보다 큰 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>읽기 전용으로 열지 묻는 최소 파일 크기(MB):</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>테이블 최소 열 수:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>테이블 최소 행 수:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>버퍼 열 수:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>버퍼 행 수:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>글자 크기(정수):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>최대 열 너비 설정:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>잘못된 최대 열 너비입니다. 0보다 큰 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>최대 행 높이 설정:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>잘못된 최대 행 높이입니다. 0보다 큰 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>선택한 열 너비 설정:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>선택한 행 높이 설정:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>첫 열 번호:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>첫 행 번호:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>헤더 열 수:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>헤더 행 수:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>소수 자릿수:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>전체 자릿수:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>이동할 위치(셀):</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;또는 Shift 키를 누른 채 셀을 왼쪽 클릭하여 다른 위치로 끌어 놓을 수도 있습니다.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>이 열의 왼쪽으로 이동:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>이 행의 위로 이동:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>이 셀까지 선택:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 행 25, 현재 열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; 또는 &lt;b&gt;8a&lt;/b&gt; -&gt; 행 8, 열 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;, &lt;b&gt;ab25&lt;/b&gt; 또는 &lt;b&gt;ab, 25&lt;/b&gt; -&gt; 행 25, 열 AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; 또는 &lt;b&gt;row25&lt;/b&gt; -&gt; 행 25, 현재 열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;col8&lt;/b&gt; -&gt; 열 8, 현재 행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;, &lt;b&gt;r25, c8&lt;/b&gt; 또는 &lt;b&gt;c8 25&lt;/b&gt; -&gt; 행 25, 열 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>테이블을 그만큼 늘릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>행 수(또는 열 수 - 아래 예 참조):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>열 수(또는 행 수 - 아래 예 참조):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25행</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 또는 &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25열</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; 또는 &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8행</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(모양이 정의되지 않음)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>행 수:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>열 수:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>열 수:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>셀 내용을 복제할 위치:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>구분 기호로 분할</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>인덱스로 분할</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>분할 옵션 선택:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>구분 기호 입력:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>예: 쉼표 또는 공백. 구분 기호를 사용하지 않으려면 Enter 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;구분 기호가 없으면 문자마다 나눕니다.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>인덱스 입력:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;예: 입력이 &lt;b&gt;2 4 -3&lt;/b&gt;인 경우:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>올바른 인덱스를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>읽기 전용
모드(&amp;R)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• 숫자 뒤의 &lt;b&gt;+&lt;/b&gt;와 &lt;b&gt;-&lt;/b&gt;도 각각 이상과 이하를 뜻합니다.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1은(는) 구분 문자열을 따옴표로 묶은 here-document 안에서는 확장되지 않으므로 쓸 수 없습니다. 구분 문자열을 따옴표 없이 쓰십시오.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1에 NUL 문자가 들어 있어 어떤 명령에도 전달할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1의 크기가 %2 KiB로, 중첩된 셸이 받을 수 있는 크기(%3 KiB)를 넘습니다.</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1이(가) 뒤에 오는 명령으로 파이프되는 here-document 안에 있어, 그 명령이 이를 코드로 읽을 수 있습니다. 파이프와 셸을 here-document가 시작되는 줄에 쓰십시오.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1이(가) %2의 옵션에 붙여 쓴 스크립트 안에 있습니다. -c &apos;script&apos;처럼 옵션과 스크립트를 두 단어로 나누어 쓰십시오.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1은(는) %2이(가) 환경 변수 없이 시작하는 셸에 전달되는데, 그 셸에서는 변수 %3이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1이(가) 중첩된 스크립트 안에 다시 중첩된 셸 스크립트의 명령 치환 안에 있어 코드로 실행됩니다. 명령 치환은 그 스크립트를 실행하는 셸에 맡기십시오.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>셀 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>행 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln행</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>열 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln열</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>선택: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>선택: %1, %2</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source> (%1 x %2)</source>
        <translation> (%1 x %2)</translation>
    </message>
    <message>
        <source>space</source>
        <translation>공백</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>쉼표 (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>세미콜론 (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>콜론 (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>세로 막대 (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>마침표 (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>하이픈 (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>슬래시 (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>백슬래시 (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>단위 구분 기호</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>행 %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>열 %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(선택한 행 또는 열 없음)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1은(는) 정수가 아니며, %2은(는) 이를 산술식 또는 변수 이름으로 읽는데, 거기서는 a[$(command)]가 명령을 실행합니다. 그 자리에는 정수만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1은(는) %2이(가) 다른 컴퓨터에서 실행하는 셸에 전달되는데, 그 셸은 이를 코드로 읽고 값도 받지 못합니다.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1이(가) 있는 자리는 %2이(가) 데이터로 받는지 확인되지 않은 곳이므로, %2이(가) 값을 코드나 이름으로 읽을 수 있습니다. 대신 프로그램이 환경 변수에서 값을 읽을 수 있습니다. 예: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1이(가) 표준 입력으로 %2에 전달되는데, %2이(가) 입력을 데이터로 읽는지 확인되지 않아 값이 코드로 실행될 수 있습니다. 대신 프로그램이 환경 변수에서 값을 읽을 수 있습니다. 예: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1이(가) 명령 이름 안에 있어, 값이 실행할 프로그램을 정하게 됩니다. 명령에는 프로그램 이름을 쓰고 값은 인수로 넘기십시오.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid가 셸이 %1을(를) 어떻게 읽는지 확실히 알 수 없으므로, 값이 코드로 실행될 수 있는 이 명령에는 %2을(를) 넣지 않습니다. %2은(는) %1 밖에서 쓰거나 %1 없이 명령을 작성하십시오.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>CLI 명령을 실행하지 않았습니다. 이유는 &quot;Terminal&quot; 탭에 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1은(는) &quot;%3&quot;(으)로 시작하므로 %2이(가) 옵션이나 연산자로 읽을 수 있습니다. 그 자리에서 값은 문자, 숫자, /, ., _, ~ 중 하나로 시작하거나 %2이(가) 옵션을 끝내는 -- 뒤에 올 때만 데이터로 취급됩니다. 프로그램은 환경 변수에서 값을 읽을 수도 있습니다. 예: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1은(는) 환경 변수 %2에 들어가는데, 이 명령의 프로그램은 이 변수를 명령줄로 읽을 수 있습니다. 프로그램은 값을 %3(으)로 받습니다. 변수가 값을 데이터로 쓰는 곳에는 &quot;$%3&quot;을(를) 작은따옴표 안에 쓰십시오:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1은(는) %2이(가) 값이 가리키는 것을 스크립트나 명령으로 실행하는 자리에 있으므로, 값이 실행될 코드를 정하게 됩니다. 스크립트는 명령 안에 지정하고 값은 환경 변수에서 읽게 하십시오. 예: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>이전 크기로</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>병합 결과를 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>병합이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>병합할 파일을 두 개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>이 병합 설정으로는 만들어진 행이 없습니다.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>병합하려면 올바른 파일이 두 개 이상 필요합니다.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>병합 결과 파일을 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>임시 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>병합 결과 파일을 완료하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>파일 병합 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>병합할 파일</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>병합 옵션</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>결과 미리 보기</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>병합을 설정하려면 파일을 두 개 이상 추가하십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>열(키 열에 체크 표시)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>현재 파일 매개 변수</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>확장자:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 방식:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>헤더 행:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>현재 파일 미리 보기</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>레코드 선택</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>사용하려면 키 열을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>합집합</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>교집합</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>행 순서</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>목록의 파일 순서대로</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>열 충돌</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>모든 열 포함</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>결합</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>하나 선택</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>숫자 특수 처리</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>우선 파일</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>비어 있지 않은 첫 값</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>현재 파일 미리 보기 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (잘림)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>병합을 미리 보려면 파일을 두 개 이상 추가하십시오.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>미리 보기 오류: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(미리 보기를 위해 파일을 잘라냈으므로 최종 결과는 다를 수 있습니다)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>미리 보기를 업데이트했습니다.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>병합할 파일을 두 개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>병합 중...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>병합에 실패했습니다.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>파일 병합 중...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>병합이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>병합 취소 중...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1은(는) 지원되지 않는 파일 형식입니다.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1은(는) 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 추가됨</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>병합할 파일 추가</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>열린 탭, 최근 파일 또는 사이드바 폴더에서 선택하십시오.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>지원되는 파일 (%1);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>병합할 파일 선택</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>이 파일 제거</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 제거됨</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>다음 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>다음 파일이 이미 있습니다. 모두 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>덮어쓰지 않음(&amp;N)</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>선택한 열 추가</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>데이터 지우기</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>왼쪽과 위쪽 바꾸기</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>왼쪽 헤더</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>위쪽 헤더</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>분산</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>측정값</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>피벗 테이블 계산 중...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>피벗 테이블이 너무 커서 표시할 수 없습니다: %1행 x %2열.&lt;br&gt;고유 값이 더 적은 헤더 열을 선택하십시오.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>피벗 테이블 계산이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>테이블을 보려면 헤더 목록 중 하나와 데이터 목록을 채우십시오.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>테이블을 보려면 데이터 목록을 채우십시오.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>테이블을 보려면 왼쪽 헤더 또는 위쪽 헤더 목록을 채우십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; 버튼을 사용하십시오.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>선택한 열 추가</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>측정값을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;또한 측정값을 하나 이상 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>환경 설정 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>파일 확장자 옵션</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>인쇄 - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>PDF 파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>폴더가 있는지, 그 폴더에 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>인쇄 실패</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>인쇄를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>프린터 연결과 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF 생성됨</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>PDF 파일을 만들었습니다.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>파일이나 파일이 있는 폴더를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>용지 크기:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>여백:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>출력 파일:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>매수:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>한 부씩 인쇄</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역순</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>양면:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>인쇄 범위</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>페이지 범위:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>현재 페이지</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>예: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>선택한 행</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>선택 영역만:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV 옵션</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>헤더 행</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>헤더 열</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>행 레이블</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>열 레이블</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>행 눈금선</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>열 눈금선</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>행 우선</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>열 우선</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>파일 제목</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>헤더:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>레이블:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>눈금선:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>페이지 가운데 맞춤:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>페이지 순서:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>기타:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF 파일 저장</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 파일 (*.pdf);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>레터</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>리걸</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>긴 가장자리 (세로)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>짧은 가장자리 (가로)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>파일로 인쇄 (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>열에 텍스트가 너무 많아 비교할 수 없습니다.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>열 A의 파일을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>A의 열을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>열 B의 파일을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>B의 열을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>열 %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>분할이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>분할 파일을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>분할할 원본 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>출력 폴더를 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>출력 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>분할 결과로 만들어진 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>해당 위치에 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>덮어쓰지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>True</source>
        <translation>예</translation>
    </message>
    <message>
        <source>False</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>편집 가능</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>유지 안 함</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>대/소문자 구분 안 함</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>문자</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>음영 표시</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>음영 없음</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>강조 표시</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>강조 표시 안 함</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>맞춤 안 함</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>자동 맞춤</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>자동 맞춤 안 함</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>고정 안 함</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>감지 안 함</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>열 너비 자동 맞춤</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>행 높이 자동 맞춤</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>대/소문자 구분 정렬</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>날짜 순서</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>기본 열 너비</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>기본 행 높이</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>파일을 열 때 가져오기 파일 형식 감지</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>편집 창에서 탐색 키 처리</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>업데이트 확인 사용</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>첫 열 번호</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>첫 행 번호</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>헤더 열 고정</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>헤더 행 고정</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>헤더 열 강조 표시</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>헤더 행 강조 표시</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>활성 셀의 열 강조 표시</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>활성 셀의 행 강조 표시</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>자동 맞춤 최대 열 너비</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>자동 맞춤 최대 행 높이</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>테이블 최소 열 수</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>테이블 최소 행 수</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>읽기 전용으로 열지 묻는 최소 파일 크기(MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>숫자 형식</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>버퍼 열 수</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>버퍼 행 수</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>헤더 열 수</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>헤더 행 수</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>온라인 지도</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>파일이 외부에서 변경될 때의 동작</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>파일 저장 시 불필요한 행/열 삭제</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>열을 문자로 표시</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>파일을 다시 불러올 때 정렬 및 필터 유지</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>편집할 때마다 저장</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>행 끝 구분 기호 포함 저장</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>검색 엔진</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>한 열 걸러 음영</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>한 행 걸러 음영</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>열 레이블 표시</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>행 레이블 표시</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>탭 표시줄 표시</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>스크롤 후 열에 맞춤</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>스크롤 후 행에 맞춤</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>텍스트 편집기</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>데스크톱 기본 프로그램</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>선택한 프로그램 없음: 데스크톱에서 이 파일에 지정된 프로그램으로 엽니다.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1(터미널에서 실행)</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>선택한 프로그램도, 데스크톱 기본 프로그램도 없음: %1($VISUAL 또는 $EDITOR)이(가) %2에서 파일을 엽니다.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>선택한 프로그램도, 데스크톱 기본 프로그램도 없고 $VISUAL과 $EDITOR 모두 편집기를 지정하지 않음: 버튼을 눌러 프로그램을 선택하십시오.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>전역 설정</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>전역 설정은 모든 파일에 즉시 적용됩니다.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>기본 테이블 설정</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>기본 테이블 설정은 새로 여는 파일에만 적용됩니다.&lt;br&gt;현재 파일의 설정을 바꾸려면 파일 속성 창을 사용하십시오.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>설정을 기본값으로 복원</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>자동으로 다시 불러오기</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>어떻게 할지 묻기</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>무시(아무것도 하지 않음)</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>소수점으로 마침표 사용 (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>소수점으로 쉼표 사용 (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>| 문자로 구분하여 한 명령에 바로 가기 키를 여러 개 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>바로 가기 키를 기본값으로 복원</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>파일 목록을 만드는 중...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>파일 목록을 만드는 중... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>열린 파일</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>열린 파일 표시</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>열린 파일 숨기기</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>폴더 표시</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>폴더 숨기기</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>정렬 중...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>정렬 실행 취소를 중단하는 중...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>정렬 취소 중...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>정렬 실행 취소 중...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(공백)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(괄호로 묶기)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>파일 분할 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>분할 실패</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>잘못된 분할 설정</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>분할 설정이 잘못되었습니다. 계속하면 %1이(가) 분할되지 않습니다.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>다음 파일이 이미 있습니다:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>모두 덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>번호 붙이기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>원본 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>분할을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>기록한 파일:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>기록하지 못한 파일:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>분할 결과로 만들어진 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>파일 분할 중...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>균등 분할</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>범위 지정</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>구분 행</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>파일 수</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>파일당 행 수</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>파일 크기(대략)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>파일당 열 수</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>시작 행(공백 또는 쉼표로 구분):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>시작 열(공백 또는 쉼표로 구분):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>예: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0은 적지 않아도 포함됩니다.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>선택한 행 사용</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>선택한 열 사용</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>그룹 기준 열:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>값으로 그룹화</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>값이 바뀔 때마다</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>같은 값의 항목 합치기</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>첫 글자로 그룹화</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>직접 지정(공백 또는 쉼표로 구분)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>그룹당 글자 수</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>분할 수</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>숫자 값으로 그룹화</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>빈 행</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>파일 매개 변수</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>원본 파일 매개 변수 사용</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>인코딩:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>줄 바꿈 문자:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>구문 분석 방식:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>번호 매기기</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>행 우선</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>열 우선</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>행/열 번호로</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>그룹으로</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>추가 텍스트 위치</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>분할 후 작업</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>분할 후 파일 열기</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>행 분할 수</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>열 분할 수</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>열 선택</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>열 이름 입력:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>데이터 개수</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>합계</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>평균</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>분산</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20번째 백분위수</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40번째 백분위수</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60번째 백분위수</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80번째 백분위수</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>열 제목</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>데이터가 없는 열 숨기기</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>전체 테이블</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>선택한 값</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>같은 열</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>모든 열</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>선택한 셀</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>선택 영역(열별)</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>통계 계산 중...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?
저장하지 않으면 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>합계: -      평균: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>합계: %1      평균: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>저장 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>웹 검색 %1건을 여시겠습니까?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>올바른 이메일 주소가 없습니다.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>링크 %1개를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>로컬 파일 %1을(를) 여시겠습니까?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>붙여 넣은 셀을 담을 만큼 테이블을 늘릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>찾는 중...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>바꾸는 중...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>중복 행을 찾는 중...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>중복 열을 찾는 중...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>모든 출력 복사</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>마지막 명령 + 출력 복사</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>명령 기록 복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>명령 기록 지우기</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>실행 중인 명령 강제 종료</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>새 터미널 세션 시작</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>현재 파일의 폴더로 이동</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>출력 저장...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>작업 디렉터리 열기</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>작업 디렉터리 경로 복사</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>터미널 출력 저장</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>텍스트 파일 (*.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>터미널 출력을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>디렉터리를 찾을 수 없음</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>작업 디렉터리 %1이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>파일 분석 - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>편집할 명령이 없습니다.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>복제할 명령이 없습니다.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>실행할 CLI 명령 선택:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>실행할 명령이 없습니다.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>제거할 CLI 명령 선택:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>제거할 명령이 없습니다.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>%1 파일로 보입니다.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>가져오시겠습니까?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>다음 파일을 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>가져오시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>가져오지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>큰 파일입니다.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>불러오는 데 시간이 걸릴 수 있습니다.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>내보내기 창을 여시겠습니까?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>불러오는 데 시간이 걸리고 용지가 많이 필요할 수 있습니다.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>인쇄 창을 여시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>열지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>병합 결과를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>병합이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>병합으로 테이블을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>병합이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>병합 결과를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>병합된 테이블을 여는 중...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>튜토리얼 - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>파일 복원</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>튜토리얼 닫기</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>전체 테이블</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>선택한 값</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>같은 열</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>선택한 값만 표시</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>선택한 값 제외</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>필터 제거</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>천 단위 구분 기호 사용</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>빈 셀 제외</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>데이터 새로 고침</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>고유 값 계산 중...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-16</source>
        <translation>UTF-16</translation>
    </message>
    <message>
        <source>UTF-16BE</source>
        <translation>UTF-16BE</translation>
    </message>
    <message>
        <source>UTF-16LE</source>
        <translation>UTF-16LE</translation>
    </message>
    <message>
        <source>UTF-32</source>
        <translation>UTF-32</translation>
    </message>
    <message>
        <source>UTF-32LE</source>
        <translation>UTF-32LE</translation>
    </message>
    <message>
        <source>UTF-32BE</source>
        <translation>UTF-32BE</translation>
    </message>
    <message>
        <source>ISO 8859-1 (Western European)</source>
        <translation>ISO 8859-1 (서유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (중앙 유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (남유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (북유럽어)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (라틴/키릴 문자)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (라틴/아랍 문자)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (라틴/그리스 문자)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (라틴/히브리 문자)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (터키어)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (노르딕 언어)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (발트어)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (켈트어)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (남동 유럽어)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (중앙 유럽어)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (키릴 문자)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (서유럽어, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (그리스어)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (터키어)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (히브리어)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (아랍어)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (발트어)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (베트남어)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (한국어)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (한국어)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (일본어)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (일본어)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (일본어)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (중국어)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (중국어)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (중국어)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (우크라이나어)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (러시아어)</translation>
    </message>
    <message>
        <source>Windows (CR LF)</source>
        <translation>Windows (CR LF)</translation>
    </message>
    <message>
        <source>Mac/Linux (LF)</source>
        <translation>Mac/Linux (LF)</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Unix</source>
        <translation>Unix</translation>
    </message>
    <message>
        <source>Record Separator</source>
        <translation>레코드 구분 기호</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Delimiter Only</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>All Quotes</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Sparse Quotes</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII Separated Values</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>잘못된 구문 분석 방식</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>묻기</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>잘못됨</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>CLI 명령</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>필터 관리자</translation>
    </message>
</context>
</TS>
