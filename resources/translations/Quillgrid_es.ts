<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versión %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Agradecimientos:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. Se incluyen los archivos de la biblioteca. &lt;a href=&quot;%2&quot;&gt;Código fuente aquí&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Enlace&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Análisis de archivo</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>No hay actualizaciones disponibles en este momento.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>La versión %1 está disponible para su descarga.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>No volver a avisarme de esta versión al iniciar.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Buscar actualizaciones - Error de red</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Aplicando filtros...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Deshaciendo filtros...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Registro de cambios - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Restablecer valores predeterminados de los ejes</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Guardar como archivo</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Mostrar/ocultar marcas del eje X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Mostrar/ocultar cuadrícula del eje X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Mostrar/ocultar marcas del eje Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Mostrar/ocultar cuadrícula del eje Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar leyenda</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>No se ha podido iniciar la impresión.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>No se ha podido escribir %1.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>No se ha podido leer %1. Se ha conservado como %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>No se han podido guardar los comandos CLI en %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>El comando CLI «%1» se ha guardado, pero no se ejecutará tal como está escrito: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Número de campos</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Número de campos no vacíos</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Número de campos vacíos</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Porcentaje de campos no vacíos</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Longitud mínima de campo</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Longitud máxima de campo</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Título de columna</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda la tabla</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores seleccionados</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mismas columnas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Columnas seleccionadas</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Todas las columnas</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usar separadores de miles</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Calculando el análisis...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Filas de encabezado:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleccionar columna</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Archivos compatibles (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Elija entre las pestañas abiertas, los archivos recientes o las carpetas de la barra lateral.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Escriba el nombre de la columna:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (se muestran %1 de %2 filas)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Nuevo archivo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva &amp;ventana</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>A&amp;brir carpeta</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Abrir archivo &amp;reciente</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>&amp;Guardar archivo</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Guardar archivo c&amp;omo</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Guardar &amp;datos visibles como</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos los archivos</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>C&amp;errar archivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Cerrar carpeta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>Im&amp;portar desde JSON o XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>E&amp;xportar a JSON o XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recargar archivo</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Recargar archivo con otros parámetros</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Establecer parámetros para guardar el archivo</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copiar ruta del archivo al portapapeles</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copiar ruta de la carpeta al portapapeles</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copiar nombre del archivo al portapapeles</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Combinar archivos</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Dividir archivo</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Dup&amp;licar archivo</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mover archivo</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Cambiar nombre del archivo</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Eli&amp;minar archivo</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>Mostrar archivo en el sistema de arc&amp;hivos</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Abrir &amp;terminal externo en la carpeta del archivo</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Abrir archivo en el editor de texto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Cor&amp;tar celdas</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>&amp;Copiar celdas</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copiar celdas con encabezado</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>&amp;Pegar celdas</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>&amp;Editar celda seleccionada</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>&amp;Finalizar edición</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Mover contenido de celdas hacia arriba</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Mover contenido de celdas hacia abajo</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Mover contenido de celdas hacia la izquierda</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Mover contenido de celdas hacia la derecha</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Mover filas hacia arriba</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Mover filas hacia abajo</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Mover columnas hacia la izquierda</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Mover columnas hacia la derecha</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Mover contenido de celdas a...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Mover filas justo encima de la fila...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Mover columnas a la izquierda de la columna...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Insertar filas antes</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Insertar columnas antes</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Insertar filas después</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Insertar columnas después</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Insertar filas antes varias veces</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Insertar columnas antes varias veces</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Insertar celdas y desplazar el resto de la fila a la derecha</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Insertar celdas y desplazar el resto de la columna hacia abajo</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transponer tabla</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transponer celdas seleccionadas</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Convertir a mayúsculas</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Convertir a minúsculas</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Convertir a tipo título</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Convertir a camel case (mayúscula inicial)</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Convertir a camel case (minúscula inicial)</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Convertir a snake case (mayúsculas)</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Convertir a snake case (minúsculas)</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Convertir en siglas</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Rellenar con ceros los números enteros</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Convertir formato de número</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Eliminar ceros a la izquierda</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Enteros aleatorios en celdas seleccionadas</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Decimales aleatorios (coma flotante) en celdas seleccionadas</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Establecer número de decimales</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Convertir formato de fecha/hora</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Insertar marca de fecha/hora actual (ahora) en celdas seleccionadas</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Borrar contenido de celdas</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Eliminar filas</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Eliminar columnas</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Eliminar filas duplicadas</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Eliminar columnas duplicadas</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Eliminar filas duplicadas (solo según las columnas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Eliminar columnas duplicadas (solo según las filas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Eliminar filas vacías</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Eliminar columnas vacías</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Eliminar filas vacías (solo según las columnas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Eliminar columnas vacías (solo según las filas seleccionadas)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Eliminar celdas seleccionadas y desplazar el resto de la fila a la izquierda</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Eliminar celdas seleccionadas y desplazar el resto de la columna hacia arriba</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Eliminar celdas seleccionadas y el resto de sus filas</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Eliminar celdas seleccionadas y el resto de sus columnas</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Eliminar todos los datos ocultos o excluidos por filtros</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Ordenar columna seleccionada - Ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Ordenar columna seleccionada - Descendente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Ordenar fila seleccionada - Ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Ordenar fila seleccionada - Descendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Ordenar celdas seleccionadas horizontalmente - Ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Ordenar celdas seleccionadas horizontalmente - Descendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Ordenar celdas seleccionadas verticalmente - Ascendente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Ordenar celdas seleccionadas verticalmente - Descendente</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplicar contenido de celdas en...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplicar contenido de celdas seleccionadas hacia arriba</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplicar contenido de celdas seleccionadas hacia abajo</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplicar contenido de celdas seleccionadas hacia la izquierda</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplicar contenido de celdas seleccionadas hacia la derecha</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplicar filas</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplicar columnas</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplicar filas varias veces</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplicar columnas varias veces</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copiar contenido de la celda principal en todas las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Rellenar celdas seleccionadas con una serie</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Reorganizar celdas seleccionadas por filas</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Reorganizar celdas seleccionadas por columnas</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Unir celdas seleccionadas horizontalmente</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Unir celdas seleccionadas verticalmente</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unir celdas seleccionadas horizontalmente y desplazar el resto de la fila a la izquierda</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Dividir celdas seleccionadas horizontalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Dividir celdas seleccionadas verticalmente</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividir celdas seleccionadas horizontalmente y desplazar el resto de la fila a la derecha</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Conservar solo la parte izquierda de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Conservar solo la parte central de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Conservar solo la parte derecha de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Añadir filtro</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Añadir filtro con expresiones regulares</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Ver/editar filtros</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtrar fila seleccionada</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtrar columna seleccionada</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtrar fila seleccionada con expresiones regulares</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtrar columna seleccionada con expresiones regulares</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtrar filas seleccionadas con el contenido de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrar columnas seleccionadas con el contenido de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Seleccionar valores de la columna seleccionada para filtrar</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Quitar filtros concretos</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Quitar todos los filtros</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualizar filtros</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ocultar filas seleccionadas</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ocultar columnas seleccionadas</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Ocultar todas las filas salvo las seleccionadas</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Ocultar todas las columnas salvo las seleccionadas</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Ocultar filas vacías</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Ocultar columnas vacías</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Mostrar todas las filas ocultas</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Mostrar todas las columnas ocultas</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Mostrar filas ocultas en la selección</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Mostrar columnas ocultas en la selección</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Mostrar filas vacías</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Mostrar columnas vacías</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Añadir texto al &amp;principio de las celdas</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Añadir texto al fin&amp;al de las celdas</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>&amp;Recortar espacios en celdas seleccionadas</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Eliminar filas y columnas &amp;sobrantes</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Añadir o actualizar columna de &amp;ID</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Seleccionar hacia arriba</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Seleccionar hacia abajo</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Seleccionar hacia la izquierda</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Seleccionar hacia la derecha</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Seleccionar un bloque hacia arriba</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Seleccionar un bloque hacia abajo</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Seleccionar un bloque hacia la izquierda</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Seleccionar un bloque hacia la derecha</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Seleccionar hasta el principio de la columna (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Seleccionar hasta el final de la columna</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Seleccionar hasta el principio de la fila (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Seleccionar hasta el final de la fila</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Seleccionar columnas completas</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Seleccionar columnas completas (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Seleccionar filas completas</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Seleccionar filas completas (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Seleccionar toda la tabla</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Mover selección hacia arriba</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Mover selección hacia abajo</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Mover selección hacia la izquierda</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Mover selección hacia la derecha</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Mover selección un bloque hacia arriba</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Mover selección un bloque hacia abajo</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Mover selección un bloque hacia la izquierda</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Mover selección un bloque hacia la derecha</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Invertir selección por filas (sin encabezado)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Invertir selección por columnas (sin encabezado)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Seleccionar filas duplicadas</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Seleccionar columnas duplicadas</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Seleccionar desde la celda principal hasta...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Seleccionar filas duplicadas (solo según las columnas seleccionadas)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Seleccionar columnas duplicadas (solo según las filas seleccionadas)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Añadir siguiente coincidencia a la selección</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Seleccionar todas las coincidencias</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Buscar coincidencia &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Buscar coincidencia &amp;anterior</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Buscar &amp;todas las coincidencias</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Reemplazar coincidencia si&amp;guiente</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Reemplazar coincidencia a&amp;nterior</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Reemplazar to&amp;das las coincidencias</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Establecer alto de las filas seleccionadas</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Establecer ancho de las columnas seleccionadas</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Establecer filas de encabezado hasta la fila seleccionada</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Establecer columnas de encabezado hasta la columna seleccionada</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Establecer encabezados hasta la celda seleccionada</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Quitar filas de encabezado</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Quitar columnas de encabezado</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Quitar todos los encabezados</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Inmovilizar filas y columnas de encabezado (activar/desactivar)</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Paleta de comandos</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Abrir &amp;ventana de análisis de archivo</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Estadísticas - Columnas seleccionadas</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Estadís&amp;ticas - Todas las columnas</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Estadísticas - Ce&amp;ldas seleccionadas</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Estadísticas - Celdas seleccionadas por col&amp;umnas</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Análisis de columnas - Columnas seleccionadas</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Análisis de columnas - Todas las c&amp;olumnas</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valores ú&amp;nicos - Columna seleccionada</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabla &amp;dinámica - Columnas seleccionadas</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Gráfico - Columnas seleccionadas</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>&amp;Búsqueda por columna clave</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Comparar y conciliar columnas</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>Añadir comando CLI</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>Editar comando CLI</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>Ejecutar comando CLI</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>Quitar comando CLI</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>Duplicar comando CLI</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Ir a &amp;archivo</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Ir a &amp;celda</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Ir a columna por nombre</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Cambiar a la pestaña de la &amp;derecha</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Cambiar a la pestaña de la &amp;izquierda</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Desplazarse una pantalla hacia arriba</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Desplazarse una pantalla hacia abajo</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Desplazarse una pantalla hacia la izquierda</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Desplazarse una pantalla hacia la derecha</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Desplazarse al principio</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Desplazarse al final</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Desplazarse al extremo izquierdo</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Desplazarse al extremo derecho</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Ir una pantalla hacia arriba</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Ir una pantalla hacia abajo</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Ir una pantalla hacia la izquierda</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Ir una pantalla hacia la derecha</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Ir al principio</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Ir al extremo izquierdo</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Ir al extremo derecho</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Seguir &amp;hipervínculos seleccionados</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>E&amp;nviar correo a las direcciones seleccionadas</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Buscar en la &amp;web los términos seleccionados</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Buscar en el &amp;mapa los lugares seleccionados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Editar &amp;configuración</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Editar &amp;atajos de teclado</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Editar opciones de &amp;extensiones de archivo</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Abrir carpe&amp;ta de archivos de preferencias</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Informar de un &amp;error</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Solicitar una &amp;función</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Responder a una encue&amp;sta</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Comentarios y preguntas &amp;generales</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Documentación</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Abrir &amp;tutorial</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>&amp;Restaurar el tutorial original</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Ver registro de &amp;cambios</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Cerrar todos los archivos excepto el actual</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Cambiar a la pestaña 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Cambiar a la pestaña 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Cambiar a la pestaña 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Cambiar a la pestaña 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Cambiar a la pestaña 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Cambiar a la pestaña 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Cambiar a la pestaña 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Cambiar a la pestaña 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Cambiar a la pestaña 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Cambiar a la pestaña 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Recargar archivo con delimitador</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Recargar archivo con codificación</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Recargar archivo con estándar de análisis</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Establecer delimitador para guardar el archivo</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Establecer fin de línea para guardar el archivo</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Establecer codificación para guardar el archivo</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Establecer estándar de análisis para guardar el archivo</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Guardar con delimitadores finales (activar/desactivar)</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Establecer comportamiento cuando el archivo cambia externamente</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Establecer editor de texto</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Guardar tras cada edición (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Eliminar filas/columnas sobrantes al guardar (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Solo lectura (activar/desactivar)</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Establecer tamaño mínimo de archivo para preguntar por el modo de solo lectura (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Conservar orden y filtros al recargar el archivo (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Permitir que el panel del editor use las teclas de navegación (activar/desactivar)</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Establecer formato de número</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Establecer orden de fecha</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Ordenar distinguiendo mayúsculas y minúsculas (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Mostrar/ocultar barra de pestañas</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Mostrar/ocultar barra lateral</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Mostrar/ocultar panel de utilidades</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Mostrar/ocultar archivos abiertos en la barra lateral</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Mostrar/ocultar carpetas en la barra lateral</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Mostrar/ocultar etiquetas de fila</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Mostrar/ocultar etiquetas de columna</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Mostrar/ocultar panel del editor</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Establecer índice de la primera fila</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Establecer índice de la primera columna</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Representar columnas como letras (activar/desactivar)</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Establecer fuente</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Establecer tamaño del texto</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Establecer tema</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Sombrear filas alternas (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Sombrear columnas alternas (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Resaltar fila de la celda principal (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Resaltar columna de la celda principal (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Ajustar a la fila tras desplazarse (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Ajustar a la columna tras desplazarse (activar/desactivar)</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Establecer idioma</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Establecer número mínimo de filas de la tabla</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Establecer número mínimo de columnas de la tabla</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Establecer número de filas de margen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Establecer número de columnas de margen</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Establecer alto de fila predeterminado</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Establecer ancho de columna predeterminado</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Establecer alto máximo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Establecer ancho máximo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Autoajustar alto de fila (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Autoajustar ancho de columna (activar/desactivar)</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Establecer número de filas de encabezado</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Establecer número de columnas de encabezado</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Resaltar filas de encabezado (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Resaltar columnas de encabezado (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Inmovilizar filas de encabezado (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Inmovilizar columnas de encabezado (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Mostrar/ocultar panel inferior</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Establecer motor de búsqueda</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Establecer mapa en línea</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Buscar actualizaciones automáticamente (activar/desactivar)</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Detectar tipo de archivo importable al abrir (activar/desactivar)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Archivo/Recargar</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Archivo/Opciones de guardado</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Archivo/Información de ubicación del archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Datos/Mover</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Datos/Insertar</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Datos/Transponer</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Datos/Mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Datos/Números</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Datos/Fecha y hora</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Datos/Eliminar</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Datos/Ordenar</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Datos/Duplicar</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Datos/Varias celdas</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Datos/Manipulación de texto</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Datos/Filtros</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Datos/Ocultar/mostrar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Ver/Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Ver/Encabezados</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Ver/Tamaño de la tabla</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Solo en A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>En A y en B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Solo en B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Comparar y conciliar columnas - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Columna A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Columna B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Opciones de comparación</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Recortar espacios</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Seleccione los archivos y las columnas que desea comparar.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Deshacer último cambio</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Deshacer todos los cambios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Añadir las columnas que falten</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Eliminar filas en A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Eliminar filas en B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Seleccionar celdas en A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Seleccionar celdas en B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Combinar columnas de A en B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Combinar columnas de B en A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Añadir las columnas que no existen en el archivo de destino</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Eliminar filas</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Seleccionar celdas</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Añadir celdas a B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Añadir celdas a A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Combinar columnas en B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Combinar columnas en A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Añadir las columnas de A que no existen en B</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Añadir las columnas de B que no existen en A</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Seleccione un archivo y una columna tanto para A como para B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Comparando columnas...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Comparación cancelada.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Cargando el archivo para la columna %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Cargando %1 para la columna %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Carga cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Comparación completada. Se ha encontrado %n valor único.</numerusform>
            <numerusform>Comparación completada. Se han encontrado %n valores únicos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>No hay ninguna tabla que exportar.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se ha cancelado la exportación.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>El origen no es JSON ni XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>Se ha cancelado la importación.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>No se puede escribir «%1».</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>El texto termina antes de cerrar %n contenedor.</numerusform>
            <numerusform>El texto termina antes de cerrar %n contenedores.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>La cadena que empieza en %1 no está cerrada.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Valor true, false o null incompleto en %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Carácter inesperado en %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>El texto JSON no contiene ningún valor.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>El texto JSON es un único valor, no un objeto ni una matriz.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>La tabla tendría %L1 filas y %L2 columnas, unos %3; una importación escribe como máximo %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Sus entidades añadirían %L1 caracteres al texto; una importación admite como máximo %L2 procedentes de entidades.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>El texto XML no está bien formado en la línea %1, columna %2 (%3); la tabla está vacía.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>Está anidado a más de %1 niveles de profundidad en la línea %2, columna %3; una importación lee como máximo %1 niveles.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>Sus nombres de columna ocuparían más de %1 al llegar a la línea %2, columna %3; una importación admite como máximo esa cantidad.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Su tipo de documento declara más de %L1 atributos; una importación lee como máximo %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>Tiene un elemento con más de %L1 atributos en la línea %2, columna %3; una importación lee como máximo %L1 atributos de un elemento.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Su tipo de documento añadiría más de %L1 atributos a sus elementos al llegar a la línea %2, columna %3; una importación admite como máximo %L1 procedentes de valores predeterminados.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>Su entidad %1 contiene un elemento con más de %L2 atributos; una importación lee como máximo %L2 atributos de un elemento.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>Sus elementos tienen demasiados atributos para su longitud: al llegar a la línea %2, columna %3, la lectura requeriría comparar atributos más de %L1 veces; una importación de un texto de esta longitud los compara como máximo %L1 veces.</translation>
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
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punto y coma (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barra vertical (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separador de unidad</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplicando columnas...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Deshaciendo columnas duplicadas...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Carpetas de origen</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Otra carpeta</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Seleccione dónde guardar el archivo:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Seleccione dónde guardar los archivos:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Seleccione el formato de exportación:</translation>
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
        <translation>Seleccione los archivos que desea exportar:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Todos los archivos abiertos</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>Esta exportación ya escribe otra tabla en este archivo.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Las siguientes exportaciones se han realizado correctamente:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Las siguientes exportaciones han fallado:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Las siguientes exportaciones se han cancelado:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Mostrar los archivos exportados en el sistema de archivos.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fin de línea</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Estándar de análisis</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Parámetros de extensiones de archivo</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Establezca a continuación los parámetros de las distintas extensiones de archivo.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Restaurar parámetros predeterminados</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>No es JSON ni XML. No se puede importar.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (archivo local)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(No se puede guardar. Tipo de archivo no válido.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(truncado)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Ruta de la carpeta:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensiones del archivo:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Solo lectura:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Filas de encabezado:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Columnas de encabezado:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Autoajuste:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Tamaño máx. (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Primer índice:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de línea:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 bytes</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 bytes)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Inmovilizadas</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Resaltadas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parámetros de carga</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parámetros de guardado</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recargar archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Se puede cargar con cualquier fin de línea.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(sin guardar)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>El delimitador está limitado a un único carácter ASCII.&lt;br&gt;Puede seleccionar &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Tabulador&lt;/strong&gt;, &lt;strong&gt;Espacio&lt;/strong&gt; o &lt;strong&gt;(ninguno)&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Cambiar nombre del archivo</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Nuevo nombre de archivo:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>El nombre de archivo no puede estar vacío.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln fila</numerusform>
            <numerusform>%Ln filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln columna</numerusform>
            <numerusform>%Ln columnas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Filas %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Columnas %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Administrador de filtros</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Filas y columnas ocultas</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Quitar todos los filtros</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualizar filtros</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrar columnas seleccionadas con el contenido de las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Añadir filtro</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Mostrar todos los rangos (vaciar la lista de rangos ocultos)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ocultar filas seleccionadas</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ocultar columnas seleccionadas</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Añadir rango oculto</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Ubicación %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Patrón %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Distinguir mayúsculas y minúsculas (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Expresiones regulares (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Solo palabras completas (Alt+Mayúsculas+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Solo celdas completas (Alt+Mayúsculas+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Buscar solo en las celdas seleccionadas (Alt+Mayúsculas+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Resaltar coincidencias (Alt+Mayúsculas+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Vista previa del reemplazo (Alt+Mayúsculas+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Cerrar (Escape)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Buscar todo</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Reemplazar siguiente</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Reemplazar anterior</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>No se han encontrado coincidencias de «%1».</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>El servidor remoto ha rechazado la conexión (el servidor no acepta solicitudes).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>El servidor remoto ha cerrado la conexión antes de tiempo, antes de recibir y procesar la respuesta completa.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>No se ha encontrado el nombre del host remoto (nombre de host no válido).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Se ha agotado el tiempo de espera de la conexión con el servidor remoto.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>La operación se ha cancelado antes de terminar.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Ha fallado el protocolo de enlace SSL/TLS y no se ha podido establecer el canal cifrado.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>La conexión se ha interrumpido por una desconexión de la red. No obstante, el sistema ha iniciado la itinerancia a otro punto de acceso. La solicitud debe reenviarse y se procesará en cuanto se restablezca la conexión.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>La conexión se ha interrumpido por una desconexión de la red o porque no se ha podido iniciar la red.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>La directiva de la plataforma no permite en este momento la solicitud en segundo plano.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Se ha alcanzado el límite máximo al seguir redirecciones. El límite predeterminado es 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Al seguir redirecciones, la API de acceso a la red ha detectado una redirección de un protocolo cifrado (https) a uno sin cifrar (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Se ha detectado un error desconocido relacionado con la red.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Se ha rechazado la conexión con el servidor proxy (el servidor proxy no acepta solicitudes).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>El servidor proxy ha cerrado la conexión antes de tiempo, antes de recibir y procesar la respuesta completa.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>No se ha encontrado el nombre del host proxy (nombre de host proxy no válido).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Se ha agotado el tiempo de espera de la conexión con el proxy o el proxy no ha respondido a tiempo a la solicitud enviada.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>El proxy requiere autenticación para atender la solicitud, pero no ha aceptado las credenciales ofrecidas (si las hubo).</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Se ha detectado un error desconocido relacionado con el proxy.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Se ha denegado el acceso al contenido remoto (similar al error HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>La operación solicitada sobre el contenido remoto no está permitida.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>No se ha encontrado el contenido remoto en el servidor (similar al error HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>El servidor remoto requiere autenticación para servir el contenido, pero no ha aceptado las credenciales proporcionadas (si las hubo).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Había que volver a enviar la solicitud, pero no se ha podido; por ejemplo, porque los datos de subida no se han podido leer por segunda vez.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>No se ha podido completar la solicitud debido a un conflicto con el estado actual del recurso.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>El recurso solicitado ya no está disponible en el servidor.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Se ha detectado un error desconocido relacionado con el contenido remoto.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>La API de acceso a la red no puede atender la solicitud porque el protocolo es desconocido.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>La operación solicitada no es válida para este protocolo.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Se ha detectado un fallo en el protocolo (error de análisis, respuestas no válidas o inesperadas, etc.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>El servidor ha encontrado una condición inesperada que le ha impedido atender la solicitud.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>El servidor no admite la funcionalidad necesaria para atender la solicitud.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>El servidor no puede atender la solicitud en este momento.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Se ha detectado un error desconocido relacionado con la respuesta del servidor.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importar - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Arrastre y suelte</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>archivos aquí.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importar desde</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Archivos locales</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parámetros de la tabla</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de línea:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Guardar los archivos locales en su carpeta de origen</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Abrir los archivos tras importarlos</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Conservar la estructura original de los archivos</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Guardar en carpeta</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Los siguientes orígenes no se pueden importar porque no son JSON ni XML:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>No se han podido escribir los siguientes archivos:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Los siguientes orígenes no contienen ninguna tabla y no se han importado:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Los siguientes orígenes no se han importado porque sus tablas serían demasiado grandes:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Los siguientes orígenes no se han podido leer por completo; sus tablas contienen lo que se ha leído:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>Archivos JSON (*.json);;Archivos XML (*.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Seleccione uno o varios archivos para abrir.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Origen demasiado grande</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>El origen en %1 es demasiado grande para importarlo: una descarga puede traer como máximo %2.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Se ha producido un error de red:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Seleccione uno o varios archivos para abrir.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Archivos de tabla (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Archivo %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Archivo %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Sin extensión (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>¿Desea guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Este archivo está abierto en la ventana «Comparar y conciliar columnas». Si lo cierra, se quitará de esa ventana.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>Si no lo hace, se perderán los cambios.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>El archivo no existe. Guárdelo primero.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>No se ha podido mover el archivo.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>No se ha podido cambiar el nombre del archivo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>¿Seguro que desea eliminar el archivo %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;No eliminar</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>No se ha podido eliminar el archivo.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Este archivo se ha modificado externamente.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>¿Desea volver a cargarlo?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Se perderán los cambios sin guardar de %1.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;No recargar</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Otro programa ha eliminado o movido el archivo %1.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Mantener abierto</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>Esta compilación no indica ningún sitio web.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Comandos de delimitador:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Comandos de codificación:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Comandos de modo de archivo:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Comandos de filtro:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Comandos de dimensiones de la tabla:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Abrir o cerrar la barra lateral (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Abrir o cerrar las propiedades del archivo (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Abrir archivo &amp;reciente</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Re&amp;cargar</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opciones de g&amp;uardado</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>In&amp;formación de ubicación del archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Datos</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Ins&amp;ertar</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponer</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>Ma&amp;yúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>Fec&amp;ha y hora</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>Or&amp;denar</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>Varias &amp;celdas</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>Manipulación de te&amp;xto</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtros</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>&amp;Ocultar/mostrar</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selección</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Tamaño de la tabla</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Tamaño de la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Encabezados</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Navegar</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>C&amp;ontacto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se ha podido abrir %1: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>El nuevo archivo es grande (%1 MB).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>¿Cómo desea abrirlo?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de &amp;edición</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;No abrir</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Este archivo es grande (%1 MB).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>¿Desea abrirlo en modo de solo lectura?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Abrir en modo de &amp;solo lectura</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Abrir en modo de &amp;edición</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>No se ha podido iniciar «%1».</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Ningún programa ha podido abrir %1: el escritorio no tiene ningún programa asociado y ni $VISUAL ni $EDITOR indican un editor (con un emulador de terminal en el que ejecutarlo). Elija uno con «Establecer editor de texto».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>No se ha podido iniciar «%1» para abrir %2 en %3.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>El comando CLI seleccionado no tiene sintaxis.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>No se ha ejecutado el comando CLI: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>El terminal está ocupado ejecutando otro comando.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filtros: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Delimitador: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Delimitadores (carga, guardado): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Selección: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Longitud de celda: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Seleccione una fuente:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Seleccione un tema:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Seleccione un idioma:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Para texto, separe con espacios.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Para texto que contenga espacios, enciérrelo entre comillas dobles.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Para texto que contenga comillas dobles, use \ como carácter de escape (p. ej., \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Para números, el primer número es el valor inicial y el segundo, el intervalo.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>El mismo texto para todas las celdas.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Un texto distinto para cada celda.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Seleccione una opción para añadir al principio:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Seleccione una opción para añadir al final:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Añadir al principio el texto siguiente:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Añadir al final el texto siguiente:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Rellenar celdas seleccionadas con la serie:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Añadir al final la serie siguiente:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Añadir al principio la serie siguiente:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Primer número de ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Debe ser un número entero.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamiento cuando el archivo cambia externamente:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Recargar automáticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Preguntarme qué hacer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorarlo (no hacer nada).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Orden de fecha:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mes día año</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Día mes año</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Año mes día</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato de número:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Archivo actual)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Insertar columnas nuevas</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Sobrescribir columnas existentes</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Seleccione el archivo en el que escribir los datos:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Seleccione el archivo del que tomar los datos:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Pulse Intro para el archivo actual.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Introduzca la columna clave de destino:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Introduzca la columna clave de origen:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Para la primera columna, déjelo en blanco y pulse Intro.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Para la columna seleccionada, déjelo en blanco y pulse Intro.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Introduzca las columnas de valores de origen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Para todas las columnas excepto la columna clave, escriba *.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Introduzca la columna de valores de destino:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Para la primera columna tras la columna clave, déjelo en blanco y pulse Intro.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>¿Desea insertar columnas nuevas o sobrescribir columnas existentes?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Introduzca el rango o los valores entre los que elegir:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Guía:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Pulse Intro para el rango de 0 a 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Escriba un solo número para el rango de 0 a ese número.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Rango: separe el mínimo y el máximo con &lt;b&gt;-&lt;/b&gt;. Ejemplo: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valores individuales: sepárelos con una coma o un espacio. Ejemplo: &lt;b&gt;1,3,5&lt;/b&gt; o &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puede combinar rangos y valores individuales. Ejemplo: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;También puede indicar varios rangos. Ejemplo: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;Los números se eligen según una distribución uniforme.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Pulse Intro para el rango de 0.0 a 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Escriba un solo número para el rango de 0.0 a ese número.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Rango: separe el mínimo y el máximo con &lt;b&gt;-&lt;/b&gt;. Ejemplo: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valores individuales: sepárelos con una coma o un espacio. Ejemplo: &lt;b&gt;1.2,3.6,5&lt;/b&gt; o &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puede indicar varios rangos. Ejemplo: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;No puede combinar rangos y valores individuales. Si lo hace, se ignorarán los valores individuales.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Por ejemplo, una coma o un espacio.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Para no usar separador, pulse Intro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para un salto de línea, escriba &lt;b&gt;\n&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para un tabulador, escriba &lt;b&gt;\t&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Escriba un separador:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para conservar los 4 primeros caracteres, escriba &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para conservar todos salvo los 4 últimos caracteres, escriba &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Escriba el índice:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Debe introducir un único índice válido.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para conservar los 4 últimos caracteres, escriba &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para conservar todos salvo los 4 primeros caracteres, escriba &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Separe los números con espacios.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Índices:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Los números positivos son índices desde la izquierda (el índice del primer carácter es 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Los números negativos son índices desde la derecha (el índice del último carácter es -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Número de caracteres:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Los números positivos conservan los caracteres a la derecha del índice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Los números negativos conservan los caracteres a la izquierda del índice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Ejemplo: la entrada es &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Ejemplo: la entrada es &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Ejemplo: la entrada es &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Escriba el índice y el número de caracteres:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Debe introducir dos números: un índice y un número de caracteres.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato detectado automáticamente</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizado</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Ejemplo: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Formato ISO 8601</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Ejemplo: 2020-04-10T08:57:02Z (T y Z opcionales, se admiten milisegundos)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Formato ISO 8601 (solo fecha)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Ejemplo: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Tiempo Unix (segundos)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Ejemplo: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Tiempo Unix (milisegundos)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Ejemplo: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Formato de Excel</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Ejemplo: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Ejemplo: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Año: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Mes: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;Día: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Hora: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, solo reloj de 24 horas), &lt;b&gt;HH&lt;/b&gt; (05, solo reloj de 24 horas)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Minutos: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Segundos: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Fracciones de segundo: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Milisegundos: &lt;b&gt;z&lt;/b&gt; o &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; o &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Use comillas dobles para el texto que no deba interpretarse. El carácter de escape es \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Seleccione el formato de origen:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Pulse Intro para el formato detectado automáticamente.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Introduzca el nuevo formato de fecha:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Introduzca el formato de fecha actual:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ejemplo: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Guía (la fecha/hora de ejemplo es la actual, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Seleccione el formato de destino:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Pulse Intro para un formato personalizado.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Seleccione el formato de fecha/hora actual:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Ejemplo: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Introduzca el formato de fecha/hora:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Se supone que los números están actualmente en el formato contrario.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Ejemplo: 42137.24 o 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Ejemplo: 42137,24 o 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Introducir dominio personalizado</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Seleccione un dominio de mapas:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Seleccione un dominio de motor de búsqueda:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Por ejemplo, el dominio de un país, como google.es/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Por ejemplo, el dominio de un país, como google.es</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Introduzca el dominio de mapas personalizado:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Introduzca el dominio de motor de búsqueda personalizado:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ejemplo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puede incluir el recurso y la clave del parámetro: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Si no lo incluye, se supone &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;También puede incluir &lt;b&gt;https://&lt;/b&gt; y &lt;b&gt;www.&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Establecer codificación:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Seleccione una opción de análisis:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Establecer fin de línea:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Establecer delimitador:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>El delimitador está limitado a un único carácter ASCII.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Para no usar delimitador, pulse Intro. Todos los datos se mostrarán en la columna 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para un tabulador, escriba &lt;b&gt;\t&lt;/b&gt; o &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Para un espacio, escriba un espacio, &lt;b&gt;\s&lt;/b&gt; o &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nombre del archivo duplicado:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Elija un nombre distinto del original.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>No se ha podido copiar el archivo.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Abrir archivo reciente:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Cambiar nombre del archivo:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Añadir filtro nuevo</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Editar filtro:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Quitar filtro:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; es el carácter comodín. Ejemplo: &lt;b&gt;abc*&lt;/b&gt; coincide con &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; y &lt;b&gt;&amp;&lt;/b&gt; son los operadores O (OR) e Y (AND). Ejemplo: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; coincide con &lt;b&gt;def123abc&lt;/b&gt; o &lt;b&gt;ghi&lt;/b&gt;, pero no con &lt;b&gt;abc&lt;/b&gt; ni con &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NO) solo coincide con los textos que no cumplen la condición. Ejemplo: &lt;b&gt;!*abc*&lt;/b&gt; coincide con &lt;b&gt;def&lt;/b&gt;, pero no con &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; y &lt;b&gt;&amp;gt;&lt;/b&gt; son MENOR QUE y MAYOR QUE. Ejemplo: &lt;b&gt;&amp;lt;50&lt;/b&gt; coincide con &lt;b&gt;30&lt;/b&gt;, pero no con &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; y &lt;b&gt;&amp;gt;=&lt;/b&gt; son MENOR O IGUAL QUE y MAYOR O IGUAL QUE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;&amp;lt;=50&lt;/b&gt; coincide con &lt;b&gt;50&lt;/b&gt; y &lt;b&gt;30&lt;/b&gt;, pero no con &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;50+&lt;/b&gt; coincide con &lt;b&gt;50&lt;/b&gt; y &lt;b&gt;70&lt;/b&gt;, pero no con &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre dos números coincide con los números ENTRE ambos (inclusive).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Ejemplo: &lt;b&gt;0-10&lt;/b&gt; coincide con &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; y &lt;b&gt;10&lt;/b&gt;, pero no con &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; como primer carácter usa expresiones regulares e ignora toda la sintaxis anterior.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; es el carácter de escape. Úselo para buscar los caracteres anteriores (p. ej., &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; o &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Nota: &lt;b&gt;#&lt;/b&gt; solo hay que escaparlo si es el primer carácter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Salvo con expresiones regulares, la coincidencia no distingue mayúsculas y minúsculas. Se ignoran los espacios antes y después de los textos de filtro.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; o &lt;b&gt;G&lt;/b&gt; -&gt; Columna G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Fila 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Fila 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Columna o fila que filtrar:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Columna o fila:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Columna </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Columnas </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Fila </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Filas </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Filas/columnas que ocultar:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; o &lt;b&gt;r25&lt;/b&gt; -&gt; Fila 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; o &lt;b&gt;row1-5&lt;/b&gt; -&gt; Filas 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; -&gt; Columna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Filas 1-5, columnas A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columnas 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Filas 1-5, columnas 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columnas A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columnas A, C y E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Columna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columnas 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; o &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columnas 1, 3 y 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Filas 1, 3 y 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Ir a la celda:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Ir a la columna:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Ir al archivo:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Cerrar carpeta:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Debe ser un número entero mayor o igual que 0.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Debe ser un número entero mayor o igual que 1.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Debe ser un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Debe ser un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Establecer ancho de columna predeterminado:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Ancho de columna no válido. Introduzca un valor mayor que 0.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Establecer alto de fila predeterminado:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Alto de fila no válido. Introduzca un valor mayor que 0.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Tamaño mínimo de archivo (MB) para preguntar por el modo de solo lectura:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Número mínimo de columnas de la tabla:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Número mínimo de filas de la tabla:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Número de columnas de margen:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Número de filas de margen:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Tamaño del texto (número entero):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Establecer ancho máximo de columna:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Ancho máximo de columna no válido. Introduzca un valor mayor que 0.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Establecer alto máximo de fila:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Alto máximo de fila no válido. Introduzca un valor mayor que 0.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Establecer ancho de las columnas seleccionadas:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Establecer alto de las filas seleccionadas:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Índice de la primera columna:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Índice de la primera fila:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Número de columnas de encabezado:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Número de filas de encabezado:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Número de decimales:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Número total de dígitos:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Mover a la celda:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;También puede arrastrar las celdas a otra ubicación con Mayúsculas+clic izquierdo.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Mover a la izquierda de la columna:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Mover encima de la fila:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Seleccionar hasta la celda:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Fila 25, columna actual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; o &lt;b&gt;8a&lt;/b&gt; -&gt; Fila 8, columna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;, &lt;b&gt;ab25&lt;/b&gt; o &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Fila 25, columna AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Fila 25, columna actual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Columna 8, fila actual</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;, &lt;b&gt;r25, c8&lt;/b&gt; o &lt;b&gt;c8 25&lt;/b&gt; -&gt; Fila 25, columna 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>No se pueden añadir tantas líneas a la tabla.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Número de filas (o columnas; vea los ejemplos más abajo):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Número de columnas (o filas; vea los ejemplos más abajo):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 filas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columnas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columnas</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; o &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 filas</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Sin forma definida)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Número de filas:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Número de columnas:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Número de columnas:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplicar contenido de celdas en:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Dividir por delimitador</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Dividir por índice</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Seleccione una opción de división:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Escriba un delimitador:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Por ejemplo, una coma o un espacio. Pulse Intro para ninguno.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Si no hay ninguno, se separará cada carácter.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Escriba los índices:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Ejemplo: la entrada es &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Debe introducir un índice válido (o varios).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>Modo de &amp;solo
lectura</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• Detrás de un número, &lt;b&gt;+&lt;/b&gt; también es MAYOR O IGUAL QUE y &lt;b&gt;-&lt;/b&gt;, MENOR O IGUAL QUE.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 no puede figurar en un here-document con el delimitador entre comillas, donde quedaría sin expandir; escriba el delimitador sin comillas.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 contiene un carácter NUL, que ningún comando puede recibir.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 ocupa %2 KiB, más de lo que puede recibir un shell anidado (%3 KiB).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 figura en un here-document que se pasa por una tubería al comando siguiente, que puede leerlo como código; escriba la tubería y su shell en la línea del here-document.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 figura en un script pegado a una opción de %2; escriba la opción y su script como dos palabras, como en -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 llegaría a un shell que %2 inicia sin el entorno, donde su variable %3 está vacía.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 figura en una sustitución de comandos de un script de shell anidado dentro de otro script anidado, donde se ejecutaría como código; deje la sustitución al shell que ejecuta el script.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n celda</numerusform>
            <numerusform>%n celdas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln fila</numerusform>
            <numerusform>%Ln filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln columna</numerusform>
            <numerusform>%Ln columnas</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selección: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Selección: %1, %2</translation>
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
        <translation>Espacio</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Punto y coma (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Dos puntos (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Barra vertical (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Punto (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Guion (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Barra diagonal (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Barra invertida (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separador de unidad</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Ninguna fila o columna seleccionada)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 no es un número entero, y %2 lo lee como expresión aritmética o como nombre de variable, donde a[$(command)] ejecuta el comando; ahí solo puede figurar un número entero.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 llegaría al shell que %2 ejecuta en otro equipo; ese shell lo leería como código y no recibe los valores.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 figura donde no se sabe que %2 lo tome como datos, así que %2 podría leer el valor como código o como nombre. En su lugar, un programa puede leerlo de su entorno, por ejemplo: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 llega a %2 por su entrada estándar, y no se sabe que %2 lea su entrada como datos, así que podría ejecutar el valor como código. En su lugar, un programa puede leerlo de su entorno, por ejemplo: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 figura en el nombre del comando, así que el valor elegiría el programa que se ejecuta. Indique el programa en el comando y pásele el valor como argumento.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid no puede saber con certeza cómo lee el shell %1, así que no coloca %2 en este comando, donde el valor podría ejecutarse como código. Use %2 fuera de %1 o escriba el comando sin %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>No se ha ejecutado el comando CLI; la pestaña «Terminal» indica el motivo.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 empieza por «%3», así que %2 podría leerlo como una opción o un operador. Un valor cuenta ahí como datos solo si empieza por una letra, un dígito, /, ., _ o ~, o tras --, donde %2 termina sus opciones. Un programa también puede leerlo de su entorno, por ejemplo: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 iría a la variable de entorno %2, que los programas de este comando pueden leer como una línea de comandos. Reciben el valor como %3; donde la variable lo use como datos, escriba &quot;$%3&quot; entre comillas simples:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 está donde %2 ejecuta lo que nombra el valor, como script o como comando, así que el valor elegiría el código que se ejecuta. Indique el script en el comando y deje que lea el valor de su entorno, por ejemplo: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>No se ha podido escribir el resultado de la combinación: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinación cancelada.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Seleccione al menos dos archivos para combinar.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Esta configuración de combinación no ha producido ninguna fila.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>La combinación requiere al menos dos archivos válidos.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>No se ha podido crear el archivo de resultado de la combinación: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>la carpeta temporal no existe</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>No se ha podido finalizar el archivo de resultado de la combinación: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Combinar archivos - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Archivos que combinar</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opciones de combinación</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Vista previa del resultado</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Añada al menos dos archivos para empezar a configurar la combinación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Columnas (marque las columnas clave)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parámetros del archivo actual</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Filas de encabezado:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Vista previa del archivo actual</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Selección de registros</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Seleccione al menos una columna clave para activar estas opciones.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Unión</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Orden de filas</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Según el orden de la lista de archivos</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflictos de columnas</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Incluir todas las columnas</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Concatenar</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Elegir un valor</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Tratamiento especial de los números</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Separar con:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Archivo preferido</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Primer valor no vacío</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Vista previa del archivo actual - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (truncado)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Añada al menos dos archivos para ver la vista previa de la combinación.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Error en la vista previa: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(El resultado final puede ser distinto, ya que los archivos se han truncado para la vista previa)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Vista previa actualizada.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Seleccione al menos dos archivos para combinar.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Combinando...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>La combinación ha fallado.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Combinando archivos...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinación cancelada.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Cancelando la combinación...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 no es un tipo de archivo compatible.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 ya está en la lista.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Se ha añadido %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Añadir archivos para combinar</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Elija entre las pestañas abiertas, los archivos recientes o las carpetas de la barra lateral.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Archivos compatibles (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Seleccionar archivos para combinar</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Quitar este archivo</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Se ha quitado %1</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>El siguiente archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Los siguientes archivos ya existen. ¿Desea sobrescribirlos?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;No sobrescribir</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Añadir columnas seleccionadas</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Intercambiar encabezados izquierdos y superiores</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Encabezados izquierdos</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Encabezados superiores</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Desviación típica</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usar separadores de miles</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Calculando la tabla dinámica...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Esta tabla dinámica es demasiado grande para mostrarla: %1 filas por %2 columnas.&lt;br&gt;Elija columnas de encabezado con menos valores distintos.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Se ha detenido el cálculo de la tabla dinámica.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Rellene una de las listas de encabezados y la lista Datos para ver las tablas.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Rellene la lista Datos para ver las tablas.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Rellene la lista Encabezados izquierdos o Encabezados superiores para ver las tablas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Use el botón &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Añadir columnas seleccionadas</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Seleccione al menos una de las medidas.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Además, seleccione al menos una de las medidas.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferencias - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opciones de extensiones de archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Imprimir - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>No se ha podido crear el archivo PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Compruebe que la carpeta existe y que tiene permisos de escritura en ella.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>No se ha podido iniciar la impresión.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Compruebe la conexión y la configuración de la impresora.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF creado</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>El archivo PDF se ha creado correctamente.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>¿Desea abrir el archivo o la carpeta que lo contiene?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Configuración de página</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Márgenes:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Archivo de salida:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Doble cara:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Intervalo de páginas:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Ejemplo: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Filas seleccionadas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Columnas seleccionadas</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Solo la selección:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opciones de CSV</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Filas de encabezado</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Columnas de encabezado</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etiquetas de fila</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etiquetas de columna</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Líneas de cuadrícula de filas</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Líneas de cuadrícula de columnas</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Por columnas</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Título del archivo</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Encabezados:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Líneas de cuadrícula:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centrar en la página:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Orden de páginas:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Otros:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Borde largo (vertical)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Borde corto (horizontal)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir en archivo (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>Las columnas contienen demasiado texto para compararlas.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>No se ha seleccionado ningún archivo para la columna A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>No se ha seleccionado ninguna columna para A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>No se ha seleccionado ningún archivo para la columna B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>No se ha seleccionado ninguna columna para B.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>División cancelada.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>No se ha podido escribir el archivo de la división: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>No hay ninguna tabla de origen que dividir.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>No se ha indicado ninguna carpeta de salida.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>No se ha podido crear la carpeta de salida: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La división no ha producido ningún archivo.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Ya existe un archivo en esa ubicación. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;No sobrescribir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Conservados</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>No conservados</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Distingue mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>No distingue mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Sombreado</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Sin sombreado</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Sin resaltar</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>No ajustar</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Autoajuste</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Sin autoajuste</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Inmovilizado</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Sin inmovilizar</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>No detectar</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Autoajustar ancho de columna</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Autoajustar alto de fila</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Ordenar distinguiendo mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Orden de fecha</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Ancho de columna predeterminado</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Alto de fila predeterminado</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Detectar tipo de archivo importable al abrir</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Permitir que el panel del editor use las teclas de navegación</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Índice de la primera columna</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Índice de la primera fila</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Inmovilizar columnas de encabezado</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Inmovilizar filas de encabezado</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Resaltar columnas de encabezado</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Resaltar filas de encabezado</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Resaltar columna de la celda principal</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Resaltar fila de la celda principal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Ancho máximo de columna para el autoajuste</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Alto máximo de fila para el autoajuste</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Número mínimo de columnas de la tabla</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Número mínimo de filas de la tabla</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Tamaño mínimo de archivo para preguntar por el modo de solo lectura (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Formato de número</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Número de columnas de margen</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Número de filas de margen</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Número de columnas de encabezado</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Número de filas de encabezado</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Mapa en línea</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportamiento cuando el archivo cambia externamente</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Eliminar filas/columnas sobrantes al guardar</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Representar columnas como letras</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Conservar orden y filtros al recargar el archivo</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Guardar tras cada edición</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Guardar con delimitadores finales</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Motor de búsqueda</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Sombrear columnas alternas</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Sombrear filas alternas</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Mostrar etiquetas de columna</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Mostrar etiquetas de fila</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostrar barra de pestañas</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Ajustar a la columna tras desplazarse</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Ajustar a la fila tras desplazarse</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Predeterminado del escritorio</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>No se ha elegido ningún programa: el archivo se abre con el programa que el escritorio tenga asociado.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 en un terminal</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>No se ha elegido ningún programa y el escritorio no tiene ninguno asociado: %1 ($VISUAL o $EDITOR) abre el archivo en %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>No se ha encontrado ninguno</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>No se ha elegido ningún programa, el escritorio no tiene ninguno asociado y ni $VISUAL ni $EDITOR indican un editor: elija un programa con el botón.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Configuración global</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>La configuración global se aplica de inmediato a todos los archivos.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Configuración predeterminada de tablas</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>La configuración predeterminada de tablas solo se aplica a los archivos que se abran a partir de ahora.&lt;br&gt;Para cambiar la configuración del archivo actual, use el panel Propiedades del archivo.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurar configuración predeterminada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Recargar automáticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Preguntarme qué hacer.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorarlo (no hacer nada).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Punto decimal (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Coma decimal (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Puede asignar varios atajos a un comando separándolos con el carácter |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Restaurar atajos predeterminados</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Listando archivos...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Listando archivos... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Archivos abiertos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Mostrar archivos abiertos</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Ocultar archivos abiertos</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Mostrar carpetas</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ocultar carpetas</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Ordenando...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Cancelando la restauración del orden...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Cancelando la ordenación...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Deshaciendo la ordenación...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Espacio)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Entre paréntesis)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Dividir archivo - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Error al dividir</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Configuración de división no válida</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>La configuración de división no es válida; si continúa, no habrá divisiones para %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Los siguientes archivos ya existen:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Sobrescribirlo</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Sobrescribirlos</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Añadir un número</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>No hay ninguna tabla de origen disponible.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>No se ha podido ejecutar la división.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Escritos:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>No escritos:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La división no ha producido ningún archivo.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Dividiendo el archivo...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Partes iguales</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Rangos explícitos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separadores</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Número de archivos</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Filas por archivo</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Tamaño de archivo (aprox.)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Columnas por archivo</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Filas iniciales (separadas por espacio o coma):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Columnas iniciales (separadas por espacio o coma):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Ejemplo: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Se supone 0 si no se indica explícitamente.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Usar filas seleccionadas</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Usar columnas seleccionadas</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Agrupar por columna:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguna)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Agrupar por valor</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Cada vez que cambia</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Juntar las entradas con el mismo valor</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Agrupar por letra inicial</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Definir explícitamente (separar por espacio o coma)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Número de letras por grupo</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Número de divisiones</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Agrupar por valor numérico</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columna:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Filas en blanco</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Es igual a</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parámetros de archivo</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Heredar los parámetros del archivo original</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de línea:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Estándar de análisis:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerados</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Por columnas</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Por índices de fila/columna</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Por grupo</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Dónde poner el texto añadido</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Acción posterior</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Abrir los archivos tras dividir</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Número de divisiones de filas</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Número de divisiones de columnas</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleccionar columna</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Escriba el nombre de la columna:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Número de datos</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Desviación típica</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentil 20</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentil 40</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentil 60</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentil 80</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Título de columna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usar separadores de miles</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Ocultar columnas sin datos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Toda la tabla</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores seleccionados</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mismas columnas</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Columnas seleccionadas</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Todas las columnas</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Celdas seleccionadas</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selección por columnas</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Calculando estadísticas...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>¿Desea guardar los cambios de %1?
Si no lo hace, se perderán los cambios.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>¿Desea guardar los cambios de %1?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Suma: -      Media: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Suma: %1      Media: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>¿Abrir %1 búsquedas?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>No se han encontrado direcciones de correo electrónico válidas.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>¿Abrir %1 enlaces?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>¿Abrir el archivo local %1?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>La tabla no puede crecer lo suficiente para contener las celdas pegadas.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Reemplazando...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Buscando filas duplicadas...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Buscando columnas duplicadas...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiar toda la salida</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copiar el último comando y su salida</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiar historial de comandos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Borrar historial de comandos</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Terminar el comando en ejecución</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Iniciar nueva sesión de terminal</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Ir a la carpeta del archivo actual</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Guardar salida...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Abrir carpeta de trabajo</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copiar ruta de la carpeta de trabajo</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Guardar salida del terminal</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>No se ha podido guardar la salida del terminal en %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Carpeta no encontrada</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>La carpeta de trabajo %1 no existe.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Análisis de archivo - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>No hay comandos que editar.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>No hay comandos que duplicar.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Seleccione el comando CLI que desea ejecutar:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>No hay comandos que ejecutar.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Seleccione el comando CLI que desea quitar:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>No hay comandos que quitar.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Parece un archivo %1.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>¿Desea importarlo?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>Los siguientes archivos se pueden importar.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>¿Desea importarlos?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;No importar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Es un archivo grande.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Puede tardar un rato en cargarse.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>¿Seguro que desea abrir la ventana de exportación?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Puede tardar un rato en cargarse y gastar mucho papel.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>¿Seguro que desea abrir la ventana de impresión?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;No abrir</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>La combinación no ha producido ningún resultado.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Combinación cancelada.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>La combinación no ha producido ninguna tabla.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Combinación completada.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>No se ha podido abrir el resultado de la combinación.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Abriendo la tabla combinada...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Tutorial - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Restaurar archivo</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Cerrar tutorial</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Toda la tabla</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valores seleccionados</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Misma columna</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Columna seleccionada</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Incluir seleccionados</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Excluir seleccionados</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usar separadores de miles</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Excluir celdas vacías</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Calculando valores únicos...</translation>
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
        <translation>ISO 8859-1 (Europa occidental)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europa central)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europa meridional)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europa septentrional)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (latino/cirílico)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (latino/árabe)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (latino/griego)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latino/hebreo)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (turco)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nórdico)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (báltico)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celta)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europa suroriental)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europa central)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cirílico)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europa occidental, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (griego)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turco)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (hebreo)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (árabe)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (báltico)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (vietnamita)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (coreano)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (coreano)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japonés)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japonés)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japonés)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chino)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chino)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chino)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ucraniano)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (ruso)</translation>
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
        <translation>Separador de registros</translation>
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
        <translation>Estándar no válido</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugués de Brasil</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>Comandos CLI</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Administrador de filtros</translation>
    </message>
</context>
</TS>
