<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Version %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Remerciements&#xa0;:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. Les fichiers de la bibliothèque sont inclus. &lt;a href=&quot;%2&quot;&gt;Code source ici&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Lien&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Analyse de fichier</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Aucune mise à jour n&apos;est disponible pour le moment.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>La version %1 est disponible au téléchargement.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Ne plus me signaler cette version au démarrage.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Rechercher des mises à jour - Erreur réseau</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Application des filtres...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Annulation des filtres...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Journal des modifications - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>Rétablir les axes par défaut</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Afficher/masquer les graduations X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Afficher/masquer la grille X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Afficher/masquer les graduations Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Afficher/masquer la grille Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Afficher la légende</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>Impossible de lire %1. Le fichier a été conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Impossible d&apos;enregistrer les commandes CLI dans %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>La commande CLI «&#xa0;%1&#xa0;» a été enregistrée, mais elle ne s&apos;exécutera pas telle qu&apos;elle est écrite&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Nombre de champs</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Nombre de champs non vides</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Nombre de champs vides</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Pourcentage de champs non vides</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Longueur minimale des champs</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Longueur maximale des champs</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titre de la colonne</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tableau entier</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mêmes colonnes</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toutes les colonnes</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Calcul de l&apos;analyse...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Fichier actuel</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Sélectionner une colonne</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Choisissez parmi les onglets ouverts, les fichiers récents ou les dossiers de la barre latérale.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Saisissez le nom de la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Aperçu - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (%1 lignes affichées sur %2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Nouveau fichier</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle &amp;fenêtre</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un &amp;dossier</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>&amp;Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer le fichier &amp;sous</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Enregistrer les données &amp;visibles sous</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Enregistrer tous les fichiers</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Fermer le fi&amp;chier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Fermer le dossier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>I&amp;mporter depuis JSON ou XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>E&amp;xporter vers JSON ou XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recharger le fichier</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Recharger le fichier avec d&apos;autres paramètres</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Définir les paramètres d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copier le chemin du fichier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copier le chemin du dossier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copier le nom du fichier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Fusionner des fichiers</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Fractionner le fichier</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>D&amp;upliquer le fichier</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Déplacer le fichier</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Su&amp;pprimer le fichier</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>&amp;Afficher le fichier dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Ouvrir un &amp;terminal externe dans le dossier du fichier</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Ouvrir le fichier dans l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Co&amp;uper les cellules</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Cop&amp;ier les cellules</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copier les cellules avec l&apos;en-tête</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Co&amp;ller les cellules</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>&amp;Modifier la cellule sélectionnée</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>&amp;Terminer la modification</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Déplacer le contenu des cellules vers le haut</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Déplacer le contenu des cellules vers le bas</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Déplacer le contenu des cellules vers la gauche</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Déplacer le contenu des cellules vers la droite</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Déplacer les lignes vers le haut</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Déplacer les lignes vers le bas</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Déplacer les colonnes vers la gauche</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Déplacer les colonnes vers la droite</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Déplacer le contenu des cellules vers...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Déplacer les lignes juste au-dessus de la ligne...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Déplacer les colonnes à gauche de la colonne...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Insérer des lignes avant</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Insérer des colonnes avant</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Insérer des lignes après</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Insérer des colonnes après</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Insérer des lignes avant, plusieurs fois</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Insérer des colonnes avant, plusieurs fois</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Insérer des cellules, décaler le reste de la ligne vers la droite</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Insérer des cellules, décaler le reste de la colonne vers le bas</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transposer le tableau</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transposer les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Majuscule à chaque mot</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Casse chameau majuscule</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Casse chameau minuscule</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Casse serpent majuscule</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Casse serpent minuscule</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Convertir en acronyme</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Compléter les nombres entiers par des zéros</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Convertir le format des nombres</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Supprimer les zéros non significatifs</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Nombres entiers aléatoires dans les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Nombres décimaux aléatoires (flottants) dans les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Définir le nombre de décimales</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Convertir le format de date/heure</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Insérer la date/heure actuelle (maintenant) dans les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Effacer le contenu des cellules</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Supprimer les lignes</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Supprimer les colonnes</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Supprimer les lignes en double</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Supprimer les colonnes en double</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Supprimer les lignes en double (selon les colonnes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Supprimer les colonnes en double (selon les lignes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Supprimer les lignes vides</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Supprimer les colonnes vides</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Supprimer les lignes vides (selon les colonnes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Supprimer les colonnes vides (selon les lignes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Supprimer les cellules sélectionnées, décaler le reste de la ligne vers la gauche</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Supprimer les cellules sélectionnées, décaler le reste de la colonne vers le haut</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Supprimer les cellules sélectionnées et le reste de leurs lignes</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Supprimer les cellules sélectionnées et le reste de leurs colonnes</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Supprimer toutes les données exclues par les filtres ou masquées</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Trier la colonne sélectionnée par ordre croissant</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Trier la colonne sélectionnée par ordre décroissant</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Trier la ligne sélectionnée par ordre croissant</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Trier la ligne sélectionnée par ordre décroissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Trier les cellules sélectionnées horizontalement par ordre croissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Trier les cellules sélectionnées horizontalement par ordre décroissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Trier les cellules sélectionnées verticalement par ordre croissant</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Trier les cellules sélectionnées verticalement par ordre décroissant</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Dupliquer le contenu des cellules vers...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers le haut</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers le bas</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers la gauche</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Dupliquer le contenu des cellules sélectionnées vers la droite</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Dupliquer les lignes</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Dupliquer les colonnes</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Dupliquer les lignes plusieurs fois</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Dupliquer les colonnes plusieurs fois</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copier le contenu de la cellule active dans toutes les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Remplir les cellules sélectionnées avec une série</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Remodeler les cellules sélectionnées par lignes</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Remodeler les cellules sélectionnées par colonnes</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Joindre les cellules sélectionnées horizontalement</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Joindre les cellules sélectionnées verticalement</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Joindre les cellules sélectionnées horizontalement, décaler le reste de la ligne vers la gauche</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Fractionner les cellules sélectionnées horizontalement</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Fractionner les cellules sélectionnées verticalement</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Fractionner les cellules sélectionnées horizontalement, décaler le reste de la ligne vers la droite</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Garder uniquement la partie gauche des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Garder uniquement la partie centrale des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Garder uniquement la partie droite des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Ajouter un filtre</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Ajouter un filtre avec des expressions régulières</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Afficher/modifier les filtres</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtrer la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtrer la colonne sélectionnée</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtrer la ligne sélectionnée avec des expressions régulières</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtrer la colonne sélectionnée avec des expressions régulières</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtrer les lignes sélectionnées selon le contenu des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrer les colonnes sélectionnées selon le contenu des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Choisir les valeurs à filtrer dans la colonne sélectionnée</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Supprimer certains filtres</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Supprimer tous les filtres</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualiser les filtres</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Masquer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Masquer les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Masquer toutes les lignes sauf celles sélectionnées</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Masquer toutes les colonnes sauf celles sélectionnées</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Masquer les lignes vides</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Masquer les colonnes vides</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Afficher toutes les lignes masquées</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Afficher toutes les colonnes masquées</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Afficher les lignes masquées de la sélection</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Afficher les colonnes masquées de la sélection</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Afficher les lignes vides</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Afficher les colonnes vides</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Ajouter au dé&amp;but des cellules</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Ajouter à la &amp;fin des cellules</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Supprimer les &amp;espaces au début et à la fin des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Supprimer les lignes et colonnes su&amp;perflues</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Ajouter ou mettre à jour la c&amp;olonne d&apos;ID</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Sélectionner vers le haut</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Sélectionner vers le bas</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Sélectionner vers la gauche</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Sélectionner vers la droite</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Sélectionner d&apos;un bloc vers le haut</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Sélectionner d&apos;un bloc vers le bas</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Sélectionner d&apos;un bloc vers la gauche</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Sélectionner d&apos;un bloc vers la droite</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Sélectionner jusqu&apos;en haut de la colonne (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Sélectionner jusqu&apos;en bas de la colonne</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Sélectionner jusqu&apos;au début de la ligne (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Sélectionner jusqu&apos;à la fin de la ligne</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Sélectionner les colonnes entières</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Sélectionner les colonnes entières (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Sélectionner les lignes entières</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Sélectionner les lignes entières (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Sélectionner tout le tableau</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Déplacer la sélection vers le haut</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Déplacer la sélection vers le bas</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Déplacer la sélection vers la gauche</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Déplacer la sélection vers la droite</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers le haut</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers le bas</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers la gauche</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Déplacer la sélection d&apos;un bloc vers la droite</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Inverser la sélection par lignes (en-tête exclu)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Inverser la sélection par colonnes (en-tête exclu)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Sélectionner les lignes en double</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Sélectionner les colonnes en double</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Sélectionner de la cellule active jusqu&apos;à...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Sélectionner les lignes en double (selon les colonnes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Sélectionner les colonnes en double (selon les lignes sélectionnées uniquement)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Ajouter l&apos;occurrence suivante à la sélection</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Sélectionner toutes les occurrences</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Rechercher l&apos;occurrence &amp;suivante</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Rechercher l&apos;occurrence &amp;précédente</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Rechercher &amp;toutes les occurrences</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Remplacer l&apos;occurrence s&amp;uivante</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Remplacer l&apos;occurrence pré&amp;cédente</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Remplacer toutes &amp;les occurrences</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Définir la hauteur des lignes sélectionnées</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Définir la largeur des colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Définir les lignes d&apos;en-tête jusqu&apos;à la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Définir les colonnes d&apos;en-tête jusqu&apos;à la colonne sélectionnée</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Définir les en-têtes jusqu&apos;à la cellule sélectionnée</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Retirer les lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Retirer les colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Retirer tous les en-têtes</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Figer/libérer les lignes et colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Lanceur de commandes</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Ouvrir la &amp;fenêtre d&apos;analyse de fichier</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Statistiques - colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>S&amp;tatistiques - toutes les colonnes</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistiques - &amp;cellules sélectionnées</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistiques - cellules sélectionnées &amp;par colonne</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Analyse des colonnes - colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>A&amp;nalyse des colonnes - toutes les colonnes</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valeurs &amp;uniques - colonne sélectionnée</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tableau croisé &amp;dynamique - colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Graphique - colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>&amp;Recherche de valeurs par colonne clé</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Comparer et rapprocher des colonnes</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>Ajouter une commande CLI</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>Modifier une commande CLI</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>Exécuter une commande CLI</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>Supprimer une commande CLI</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>Dupliquer une commande CLI</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Aller au &amp;fichier</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Aller à la &amp;cellule</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Aller à une colonne par son nom</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Passer à l&apos;onglet de &amp;droite</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Passer à l&apos;onglet de &amp;gauche</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Faire défiler d&apos;un écran vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Faire défiler d&apos;un écran vers le bas</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Faire défiler d&apos;un écran vers la gauche</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Faire défiler d&apos;un écran vers la droite</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Faire défiler jusqu&apos;en haut</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Faire défiler jusqu&apos;en bas</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Faire défiler jusqu&apos;à l&apos;extrême gauche</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Faire défiler jusqu&apos;à l&apos;extrême droite</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Aller d&apos;un écran vers le haut</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Aller d&apos;un écran vers le bas</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Aller d&apos;un écran vers la gauche</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Aller d&apos;un écran vers la droite</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Aller en haut</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Aller en bas</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Aller à l&apos;extrême gauche</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Aller à l&apos;extrême droite</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Suivre les &amp;liens hypertexte sélectionnés</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Envoyer un &amp;e-mail aux adresses sélectionnées</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>&amp;Rechercher sur le Web les termes sélectionnés</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Rechercher les lieux sélectionnés sur une c&amp;arte</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifier les p&amp;aramètres</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Modifier les &amp;raccourcis clavier</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Modifier les options des &amp;extensions de fichier</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>&amp;Ouvrir le dossier des fichiers de préférences</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Signaler un &amp;bug</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Demander une &amp;fonctionnalité</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Répondre à une &amp;enquête</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Commentaires et &amp;questions</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Documentation</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Ouvrir le &amp;tutoriel</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>&amp;Restaurer le tutoriel par défaut</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à &amp;jour</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Afficher le journal des &amp;modifications</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Fermer tous les fichiers sauf le fichier actuel</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Passer à l&apos;onglet 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Passer à l&apos;onglet 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Passer à l&apos;onglet 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Passer à l&apos;onglet 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Passer à l&apos;onglet 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Passer à l&apos;onglet 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Passer à l&apos;onglet 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Passer à l&apos;onglet 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Passer à l&apos;onglet 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Passer à l&apos;onglet 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Recharger le fichier avec un autre délimiteur</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Recharger le fichier avec un autre encodage</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Recharger le fichier avec une autre norme d&apos;analyse</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Définir le délimiteur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Définir la fin de ligne d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Définir l&apos;encodage d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Définir la norme d&apos;analyse d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Activer/désactiver l&apos;enregistrement avec délimiteurs de fin</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Définir le comportement en cas de modification externe du fichier</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Définir l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Activer/désactiver l&apos;enregistrement après chaque modification</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Activer/désactiver la suppression des lignes/colonnes superflues à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Activer/désactiver la lecture seule</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Définir la taille de fichier minimale pour proposer la lecture seule (Mo)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Activer/désactiver la conservation du tri et des filtres au rechargement du fichier</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Activer/désactiver la capture des touches de navigation par le volet d&apos;édition</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Définir le format des nombres</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Définir l&apos;ordre des dates</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Activer/désactiver le tri sensible à la casse</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Afficher/masquer la barre d&apos;onglets</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Afficher/masquer la barre latérale</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Afficher/masquer le panneau des utilitaires</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Afficher/masquer les fichiers ouverts de la barre latérale</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Afficher/masquer les dossiers de la barre latérale</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Afficher/masquer les étiquettes de ligne</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Afficher/masquer les étiquettes de colonne</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Afficher/masquer le volet d&apos;édition</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Définir l&apos;indice de la première ligne</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Définir l&apos;indice de la première colonne</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Activer/désactiver l&apos;affichage des colonnes en lettres</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Définir la police</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Définir la taille du texte</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Définir le thème</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Activer/désactiver l&apos;ombrage d&apos;une ligne sur deux</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Activer/désactiver l&apos;ombrage d&apos;une colonne sur deux</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Activer/désactiver la surbrillance de la ligne de la cellule active</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Activer/désactiver la surbrillance de la colonne de la cellule active</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Activer/désactiver l&apos;alignement sur les lignes après défilement</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Activer/désactiver l&apos;alignement sur les colonnes après défilement</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Définir la langue</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Définir le nombre minimal de lignes du tableau</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Définir le nombre minimal de colonnes du tableau</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Définir le nombre de lignes tampon</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Définir le nombre de colonnes tampon</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Définir la hauteur de ligne par défaut</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Définir la largeur de colonne par défaut</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Définir la hauteur de ligne maximale de l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Définir la largeur de colonne maximale de l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la hauteur des lignes</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Activer/désactiver l&apos;ajustement automatique de la largeur des colonnes</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Définir le nombre de lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Définir le nombre de colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Activer/désactiver la surbrillance des lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Activer/désactiver la surbrillance des colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Figer/libérer les lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Figer/libérer les colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Afficher/masquer le panneau inférieur</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Définir le moteur de recherche</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Définir la carte en ligne</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Activer/désactiver la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Activer/désactiver la détection des fichiers importables à l&apos;ouverture</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Fichier/Recharger</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Fichier/Options d&apos;enregistrement</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Fichier/Emplacement du fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Données/Déplacer</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Données/Insérer</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Données/Transposer</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Données/Casse</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Données/Nombres</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Données/Date et heure</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Données/Supprimer</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Données/Trier</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Données/Dupliquer</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Données/Cellules multiples</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Données/Manipulation de texte</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Données/Filtrer</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Données/Masquer/Afficher</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Affichage/Taille de la grille</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Affichage/En-têtes</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Affichage/Taille du tableau</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>A uniquement (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Dans A et B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>B uniquement (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Comparer et rapprocher des colonnes - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Colonne A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Colonne B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Options de comparaison</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Ignorer les espaces en début et fin</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Sélectionnez les fichiers et les colonnes à comparer.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Annuler toutes les modifications</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Ajouter les colonnes manquantes</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Supprimer les lignes dans A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Supprimer les lignes dans B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Sélectionner les cellules dans A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Sélectionner les cellules dans B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Fusionner les colonnes de A dans B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Fusionner les colonnes de B dans A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Ajouter les colonnes absentes du fichier cible</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Supprimer les lignes</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Sélectionner les cellules</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Ajouter les cellules à B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Ajouter les cellules à A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Fusionner les colonnes dans B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Fusionner les colonnes dans A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Ajouter les colonnes de A absentes de B</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Ajouter les colonnes de B absentes de A</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Sélectionnez un fichier et une colonne pour A et pour B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Comparaison des colonnes...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Comparaison annulée.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Chargement du fichier pour la colonne %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Chargement de %1 pour la colonne %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Chargement annulé.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Comparaison terminée. %n valeur unique trouvée.</numerusform>
            <numerusform>Comparaison terminée. %n valeurs uniques trouvées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Il n&apos;y a aucun tableau à exporter.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;exportation a été annulée.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>La source n&apos;est ni du JSON ni du XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>L&apos;importation a été annulée.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>Le texte se termine avant la fermeture de %n conteneur.</numerusform>
            <numerusform>Le texte se termine avant la fermeture de %n conteneurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>Une chaîne qui commence à la %1 n&apos;est pas fermée.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>true, false ou null incomplet à la %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Caractère inattendu à la %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>Le texte JSON ne contient aucune valeur.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>Le texte JSON est une valeur unique, et non un objet ou un tableau.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>Le tableau aurait %L1 lignes et %L2 colonnes, soit environ %3&#xa0;; une importation écrit au plus %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Ses entités ajouteraient %L1 caractères au texte&#xa0;; une importation en accepte au plus %L2 provenant des entités.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>Le texte XML est mal formé à la ligne %1, colonne %2 (%3)&#xa0;; le tableau est vide.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>Il comporte plus de %1 niveaux d&apos;imbrication à la ligne %2, colonne %3&#xa0;; une importation lit au plus %1 niveaux.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>Ses noms de colonnes occuperaient plus de %1 dès la ligne %2, colonne %3&#xa0;; une importation n&apos;en accepte pas davantage.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Son type de document déclare plus de %L1 attributs&#xa0;; une importation en lit au plus %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>Il comporte un élément de plus de %L1 attributs à la ligne %2, colonne %3&#xa0;; une importation lit au plus %L1 attributs par élément.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Son type de document ajouterait plus de %L1 attributs à ses éléments dès la ligne %2, colonne %3&#xa0;; une importation en accepte au plus %L1 provenant des valeurs par défaut.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>Son entité %1 contient un élément de plus de %L2 attributs&#xa0;; une importation lit au plus %L2 attributs par élément.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>Ses éléments ont trop d&apos;attributs pour sa longueur&#xa0;: dès la ligne %2, colonne %3, la lecture exigerait plus de %L1 comparaisons d&apos;attributs&#xa0;; une importation d&apos;un texte de cette longueur en effectue au plus %L1.</translation>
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
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barre verticale (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Séparateur d&apos;unités</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplication des colonnes...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Annulation de la duplication des colonnes...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Dossiers d&apos;origine</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Un autre dossier</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Choisissez où enregistrer le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Choisissez où enregistrer les fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Choisissez le format d&apos;exportation&#xa0;:</translation>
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
        <translation>Choisissez les fichiers à exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Fichier actuel</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Tous les fichiers ouverts</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>Un autre tableau de cette exportation est écrit dans ce fichier.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Les exportations suivantes ont réussi&#xa0;:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Les exportations suivantes ont échoué&#xa0;:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Les exportations suivantes ont été annulées&#xa0;:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Afficher les fichiers exportés dans le gestionnaire de fichiers.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Norme d&apos;analyse</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Paramètres des extensions de fichier</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Définissez ci-dessous les paramètres des différentes extensions de fichier.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Restaurer les paramètres par défaut</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>Ni JSON ni XML. Importation impossible.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (fichier local)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Enregistrement impossible. Type de fichier non valide.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(tronqué)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Chemin du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensions du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Lecture seule&#xa0;:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Colonnes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Ajustement automatique&#xa0;:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Taille max. (px)&#xa0;:</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Premier indice&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 Ko (%L2 octets)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 Mo (%L2 octets)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 Go (%L2 octets)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 octets</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 To (%L2 octets)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Figées</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>En surbrillance</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Paramètres de chargement</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Paramètres d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recharger le fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Chargement possible avec n&apos;importe quelle fin de ligne.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Le délimiteur doit être un seul caractère ASCII.&lt;br&gt;Vous pouvez choisir &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Tabulation&lt;/strong&gt;, &lt;strong&gt;Espace&lt;/strong&gt; ou &lt;strong&gt;(aucun)&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Nouveau nom de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>Le nom du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln colonne</numerusform>
            <numerusform>%Ln colonnes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Lignes %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Colonnes %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Gestionnaire de filtres</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Lignes et colonnes masquées</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Supprimer tous les filtres</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Actualiser les filtres</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrer les colonnes sélectionnées selon le contenu des cellules sélectionnées</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Ajouter un filtre</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Tout afficher (vider la liste des plages masquées)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Masquer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Masquer les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Ajouter une plage masquée</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Motif %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Respecter la casse (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Expressions régulières (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Mot entier (Alt+Maj+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Cellule entière (Alt+Maj+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Uniquement dans les cellules sélectionnées (Alt+Maj+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Mettre en surbrillance les occurrences (Alt+Maj+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Aperçu du remplacement (Alt+Maj+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Remplacer le suivant</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Remplacer le précédent</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Aucune occurrence trouvée pour «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Le serveur distant a refusé la connexion (il n&apos;accepte pas de requêtes).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Le serveur distant a fermé la connexion prématurément, avant que la réponse complète ait été reçue et traitée.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Le nom d&apos;hôte distant est introuvable (nom d&apos;hôte non valide).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Le délai de connexion au serveur distant a expiré.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>L&apos;opération a été annulée avant la fin.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>La négociation SSL/TLS a échoué et le canal chiffré n&apos;a pas pu être établi.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>La connexion a été interrompue par une déconnexion du réseau. Le système a toutefois lancé l&apos;itinérance vers un autre point d&apos;accès. La requête doit être renvoyée et sera traitée dès que la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>La connexion a été interrompue par une déconnexion du réseau ou un échec du démarrage du réseau.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>La requête en arrière-plan n&apos;est pas autorisée actuellement par la politique de la plateforme.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>La limite maximale de redirections a été atteinte. Par défaut, elle est fixée à 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>En suivant les redirections, l&apos;API d&apos;accès réseau a détecté une redirection d&apos;un protocole chiffré (https) vers un protocole non chiffré (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Une erreur réseau inconnue a été détectée.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>La connexion au serveur proxy a été refusée (il n&apos;accepte pas de requêtes).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Le serveur proxy a fermé la connexion prématurément, avant que la réponse complète ait été reçue et traitée.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Le nom d&apos;hôte du proxy est introuvable (nom d&apos;hôte du proxy non valide).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Le délai de connexion au proxy a expiré ou le proxy n&apos;a pas répondu à temps à la requête envoyée.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Le proxy exige une authentification pour traiter la requête, mais n&apos;a accepté aucun des identifiants fournis (le cas échéant).</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Une erreur de proxy inconnue a été détectée.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>L&apos;accès au contenu distant a été refusé (comparable à l&apos;erreur HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>L&apos;opération demandée sur le contenu distant n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Le contenu distant est introuvable sur le serveur (comparable à l&apos;erreur HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Le serveur distant exige une authentification pour fournir le contenu, mais les identifiants fournis n&apos;ont pas été acceptés (le cas échéant).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>La requête devait être renvoyée, mais l&apos;envoi a échoué, par exemple parce que les données à envoyer n&apos;ont pas pu être relues.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>La requête n&apos;a pas pu aboutir en raison d&apos;un conflit avec l&apos;état actuel de la ressource.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>La ressource demandée n&apos;est plus disponible sur le serveur.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Une erreur inconnue liée au contenu distant a été détectée.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>L&apos;API d&apos;accès réseau ne peut pas traiter la requête, car le protocole est inconnu.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>L&apos;opération demandée n&apos;est pas valide pour ce protocole.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Une défaillance du protocole a été détectée (erreur d&apos;analyse, réponses non valides ou inattendues, etc.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Le serveur a rencontré une condition inattendue qui l&apos;a empêché de traiter la requête.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Le serveur ne prend pas en charge la fonctionnalité requise pour traiter la requête.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Le serveur ne peut pas traiter la requête pour le moment.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Une erreur inconnue liée à la réponse du serveur a été détectée.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importation - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Glissez-déposez</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>des fichiers ici.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importer depuis</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Fichiers locaux</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Paramètres du tableau</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Enregistrer les fichiers locaux dans leur dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Options d&apos;importation</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Ouvrir les fichiers après l&apos;importation</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Conserver la structure d&apos;origine des fichiers</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Enregistrer dans un dossier</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation en cours...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Les sources suivantes ne peuvent pas être importées, car elles ne sont ni en JSON ni en XML&#xa0;:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>Les fichiers suivants n&apos;ont pas pu être écrits&#xa0;:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Les sources suivantes ne contiennent aucun tableau et n&apos;ont pas été importées&#xa0;:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Les sources suivantes n&apos;ont pas été importées, car leurs tableaux seraient trop volumineux&#xa0;:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Les sources suivantes n&apos;ont pas pu être lues entièrement&#xa0;; leurs tableaux contiennent ce qui a été lu&#xa0;:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>Fichiers JSON (*.json);;Fichiers XML (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Sélectionnez un ou plusieurs fichiers à ouvrir.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Source trop volumineuse</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>La source à l&apos;adresse %1 est trop volumineuse pour être importée&#xa0;: un téléchargement est limité à %2.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Une erreur réseau s&apos;est produite&#xa0;:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Sélectionnez un ou plusieurs fichiers à ouvrir.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Fichiers de tableau (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Fichier %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Fichier %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Sans extension (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Voulez-vous enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Ce fichier est ouvert dans «&#xa0;Comparer et rapprocher des colonnes&#xa0;». Le fermer le retirera de cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>Sinon, les modifications seront perdues.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Le fichier n&apos;existe pas. Enregistrez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Impossible de déplacer le fichier.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Impossible de renommer le fichier.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Voulez-vous vraiment supprimer le fichier %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Ne pas supprimer</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Impossible de supprimer le fichier.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Ce fichier a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Voulez-vous le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Les modifications non enregistrées de %1 seront perdues.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Ne pas recharger</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Le fichier %1 a été supprimé ou déplacé par un autre programme.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Garder ouvert</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>Cette version n&apos;indique aucun site web.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Commandes de délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Commandes d&apos;encodage&#xa0;:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Commandes de mode du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Commandes de filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Commandes de dimensions du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande&#xa0;:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Ouvrir ou fermer la barre latérale (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Ouvrir ou fermer les propriétés du fichier (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Rec&amp;harger</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Options d&apos;enre&amp;gistrement</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Emp&amp;lacement du fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Do&amp;nnées</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transposer</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Casse</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Nombres</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>D&amp;ate et heure</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>T&amp;rier</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>Cellules &amp;multiples</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>Manipulation de te&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>Fi&amp;ltrer</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>Mas&amp;quer/Afficher</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Taille du &amp;tableau</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Taille de la &amp;grille</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;En-têtes</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>No&amp;us contacter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Le nouveau fichier est volumineux (%1 Mo).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Comment voulez-vous l&apos;ouvrir&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Mode é&amp;dition</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Ne pas ouvrir</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Ce fichier est volumineux (%1 Mo).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Voulez-vous l&apos;ouvrir en lecture seule&#xa0;?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Ouvrir en mode é&amp;dition</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>Impossible de démarrer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Aucun programme n&apos;a pu ouvrir %1&#xa0;: le bureau n&apos;a aucun gestionnaire pour ce fichier, et ni $VISUAL ni $EDITOR n&apos;indique d&apos;éditeur (avec un émulateur de terminal pour l&apos;exécuter). Choisissez-en un avec «&#xa0;Définir l&apos;éditeur de texte&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>Impossible de démarrer «&#xa0;%1&#xa0;» pour ouvrir %2 dans %3.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>La commande CLI sélectionnée n&apos;a pas de syntaxe.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>La commande CLI n&apos;a pas été exécutée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Le terminal est occupé par une autre commande.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filtres&#xa0;: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Modifiable</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Délimiteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Délimiteurs (chargement, enregistrement)&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Sélection&#xa0;: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Longueur de la cellule&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Choisissez une police&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Choisissez un thème&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Choisissez une langue&#xa0;:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Pour du texte, séparez les éléments par des espaces.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Pour un texte contenant des espaces, placez-le entre guillemets doubles (&quot;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Pour un texte contenant des guillemets doubles, utilisez \ comme caractère d&apos;échappement (c.-à-d. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Pour des nombres, le premier nombre est la première valeur et le second est l&apos;intervalle.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Même texte pour toutes les cellules.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Texte différent pour chaque cellule.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Choisissez une option d&apos;ajout au début&#xa0;:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Choisissez une option d&apos;ajout à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Ajouter le texte suivant au début&#xa0;:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Ajouter le texte suivant à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Remplir les cellules sélectionnées avec la série&#xa0;:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Ajouter la série suivante à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Ajouter la série suivante au début&#xa0;:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Premier numéro d&apos;ID&#xa0;:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Doit être un nombre entier.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportement en cas de modification externe du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Recharger automatiquement.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Me demander quoi faire.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorer (ne rien faire).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordre des dates&#xa0;:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mois Jour Année</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Jour Mois Année</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Année Mois Jour</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format des nombres&#xa0;:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Fichier actuel)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Insérer de nouvelles colonnes</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Écraser les colonnes existantes</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Choisissez le fichier où écrire les données&#xa0;:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Choisissez le fichier où rechercher les données&#xa0;:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Appuyez sur Entrée pour le fichier actuel.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Saisissez la colonne clé de destination&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Saisissez la colonne clé source&#xa0;:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Pour la première colonne, laissez vide et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Pour la colonne sélectionnée, laissez vide et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Saisissez les colonnes de valeurs sources&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Pour toutes les colonnes sauf la colonne clé, tapez *.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Saisissez la colonne de valeurs de destination&#xa0;:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Pour la première colonne après la colonne clé, laissez vide et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Voulez-vous insérer de nouvelles colonnes ou écraser les colonnes existantes&#xa0;?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Saisissez la plage ou les valeurs parmi lesquelles choisir&#xa0;:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Guide&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Appuyez sur Entrée pour la plage de 0 à 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Tapez un seul nombre pour la plage de 0 à ce nombre.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Plage&#xa0;: séparez le min et le max par &lt;b&gt;-&lt;/b&gt;. Exemple&#xa0;: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valeurs individuelles&#xa0;: séparez-les par une virgule ou un espace. Exemple&#xa0;: &lt;b&gt;1,3,5&lt;/b&gt; ou &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Vous pouvez combiner plages et valeurs individuelles. Exemple&#xa0;: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;Vous pouvez aussi indiquer plusieurs plages. Exemple&#xa0;: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;Les nombres sont tirés selon une loi uniforme.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Appuyez sur Entrée pour la plage de 0.0 à 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Tapez un seul nombre pour la plage de 0.0 à ce nombre.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Plage&#xa0;: séparez le min et le max par &lt;b&gt;-&lt;/b&gt;. Exemple&#xa0;: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valeurs individuelles&#xa0;: séparez-les par une virgule ou un espace. Exemple&#xa0;: &lt;b&gt;1.2,3.6,5&lt;/b&gt; ou &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Vous pouvez indiquer plusieurs plages. Exemple&#xa0;: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;Vous ne pouvez pas combiner plages et valeurs individuelles&#xa0;: les valeurs individuelles seraient ignorées.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Par exemple, une virgule ou un espace.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Pour n&apos;utiliser aucun séparateur, appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour un saut de ligne, tapez &lt;b&gt;\n&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour une tabulation, tapez &lt;b&gt;\t&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Saisissez un séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour garder les 4 premiers caractères, tapez &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour tout garder sauf les 4 derniers caractères, tapez &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Saisissez l&apos;indice&#xa0;:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Saisissez un seul indice valide.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour garder les 4 derniers caractères, tapez &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour tout garder sauf les 4 premiers caractères, tapez &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Séparez les nombres par des espaces.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indices&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Les nombres positifs sont des indices depuis la gauche (l&apos;indice du premier caractère est 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Les nombres négatifs sont des indices depuis la droite (l&apos;indice du dernier caractère est -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Nombre de caractères&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Les nombres positifs gardent les caractères à droite de l&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Les nombres négatifs gardent les caractères à gauche de l&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemple&#xa0;: la saisie est &lt;b&gt;2 5&lt;/b&gt;&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemple&#xa0;: la saisie est &lt;b&gt;-5 3&lt;/b&gt;&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemple&#xa0;: la saisie est &lt;b&gt;7 -4&lt;/b&gt;&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Saisissez l&apos;indice et le nombre de caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Saisissez deux nombres&#xa0;: un indice et un nombre de caractères.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format détecté automatiquement</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Exemple&#xa0;: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Format ISO 8601</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Exemple&#xa0;: 2020-04-10T08:57:02Z (T et Z facultatifs, millisecondes autorisées)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Format ISO 8601 (date seule)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Exemple&#xa0;: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Temps Unix (secondes)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Exemple&#xa0;: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Temps Unix (millisecondes)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Exemple&#xa0;: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Format Excel</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Exemple&#xa0;: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Exemple&#xa0;: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Année&#xa0;: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Mois&#xa0;: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;Jour&#xa0;: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Heure&#xa0;: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, format 24 heures uniquement), &lt;b&gt;HH&lt;/b&gt; (05, format 24 heures uniquement)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Minutes&#xa0;: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Secondes&#xa0;: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Fractions de seconde&#xa0;: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Millisecondes&#xa0;: &lt;b&gt;z&lt;/b&gt; ou &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM&#xa0;: &lt;b&gt;AP&lt;/b&gt; ou &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; ou &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Placez entre guillemets doubles le texte à ne pas interpréter. Le caractère d&apos;échappement est \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Choisissez le format d&apos;origine&#xa0;:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Appuyez sur Entrée pour le format détecté automatiquement.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Saisissez le nouveau format de date&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Saisissez le format de date actuel&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemple&#xa0;: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Guide (exemple avec la date/heure actuelle, %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Choisissez le format cible&#xa0;:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Appuyez sur Entrée pour un format personnalisé.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Choisissez le format de date/heure actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Exemple&#xa0;: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Saisissez le format de date/heure&#xa0;:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Les nombres sont supposés être actuellement dans l&apos;autre format.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Exemple&#xa0;: 42137.24 ou 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Exemple&#xa0;: 42137,24 ou 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Saisir un domaine personnalisé</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Choisissez un domaine de carte&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Choisissez un domaine de moteur de recherche&#xa0;:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Par exemple, un domaine propre à un pays, comme google.fr/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Par exemple, un domaine propre à un pays, comme google.fr</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Saisissez un domaine de carte personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Saisissez un domaine de moteur de recherche personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Exemple&#xa0;: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;La ressource et la clé de paramètre peuvent être incluses&#xa0;: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Si elles sont omises, &lt;b&gt;/search?q=&lt;/b&gt; est utilisé.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; et &lt;b&gt;www.&lt;/b&gt; peuvent aussi être inclus.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Définir l&apos;encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Choisissez une option d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Définir la fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Définir le délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Le délimiteur doit être un seul caractère ASCII.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Pour n&apos;utiliser aucun délimiteur, appuyez sur Entrée. Toutes les données s&apos;afficheront dans la colonne 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour une tabulation, tapez &lt;b&gt;\t&lt;/b&gt; ou &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pour un espace, tapez un espace, &lt;b&gt;\s&lt;/b&gt; ou &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nom du fichier dupliqué&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Choisissez un nom différent de l&apos;original.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Impossible de copier le fichier.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Ouvrir un fichier récent&#xa0;:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Renommer le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Ajouter un nouveau filtre</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Modifier le filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Supprimer le filtre&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; est le caractère générique. Exemple&#xa0;: &lt;b&gt;abc*&lt;/b&gt; correspond à &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; et &lt;b&gt;&amp;&lt;/b&gt; sont les opérateurs OU et ET. Exemple&#xa0;: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; correspond à &lt;b&gt;def123abc&lt;/b&gt; ou à &lt;b&gt;ghi&lt;/b&gt;, mais pas à &lt;b&gt;abc&lt;/b&gt; ni à &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NON) ne correspond qu&apos;aux textes qui ne remplissent pas la condition. Exemple&#xa0;: &lt;b&gt;!*abc*&lt;/b&gt; correspond à &lt;b&gt;def&lt;/b&gt;, mais pas à &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; et &lt;b&gt;&amp;gt;&lt;/b&gt; signifient INFÉRIEUR À et SUPÉRIEUR À. Exemple&#xa0;: &lt;b&gt;&amp;lt;50&lt;/b&gt; correspond à &lt;b&gt;30&lt;/b&gt;, mais pas à &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; et &lt;b&gt;&amp;gt;=&lt;/b&gt; signifient INFÉRIEUR OU ÉGAL À et SUPÉRIEUR OU ÉGAL À.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;&amp;lt;=50&lt;/b&gt; correspond à &lt;b&gt;50&lt;/b&gt; et à &lt;b&gt;30&lt;/b&gt;, mais pas à &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;50+&lt;/b&gt; correspond à &lt;b&gt;50&lt;/b&gt; et à &lt;b&gt;70&lt;/b&gt;, mais pas à &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; entre deux nombres correspond aux nombres COMPRIS ENTRE les deux (bornes incluses).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemple&#xa0;: &lt;b&gt;0-10&lt;/b&gt; correspond à &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; et &lt;b&gt;10&lt;/b&gt;, mais pas à &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; en premier caractère active les expressions régulières et ignore toute la syntaxe ci-dessus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; est le caractère d&apos;échappement. Utilisez-le pour rechercher les caractères ci-dessus (c.-à-d. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; ou &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Remarque&#xa0;: &lt;b&gt;#&lt;/b&gt; ne doit être échappé que s&apos;il est en premier caractère.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Sauf avec les expressions régulières, la correspondance ne tient pas compte de la casse. Les espaces avant et après les filtres sont ignorés.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; ou &lt;b&gt;G&lt;/b&gt; -&gt; Colonne G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Ligne 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; ou &lt;b&gt;row25&lt;/b&gt; -&gt; Ligne 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Colonne ou ligne à filtrer&#xa0;:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Colonne ou ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Colonne </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Colonnes </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Ligne </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Lignes </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Lignes/colonnes à masquer&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; ou &lt;b&gt;r25&lt;/b&gt; -&gt; Ligne 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; ou &lt;b&gt;row1-5&lt;/b&gt; -&gt; Lignes 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; ou &lt;b&gt;A&lt;/b&gt; -&gt; Colonne A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Lignes 1-5, colonnes A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; ou &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; ou &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonnes 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Lignes 1-5, colonnes 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Colonnes A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Colonnes A, C et E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; ou &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonne 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; ou &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonnes 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; ou &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Colonnes 1, 3 et 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Lignes 1, 3 et 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Aller à la cellule&#xa0;:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Aller à la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Aller au fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Fermer le dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Doit être un nombre entier supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Doit être un nombre entier supérieur ou égal à 1.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Doit être un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Doit être un nombre compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Définir la largeur de colonne par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Largeur de colonne non valide. Saisissez une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Définir la hauteur de ligne par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Hauteur de ligne non valide. Saisissez une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Taille de fichier minimale (Mo) pour proposer la lecture seule&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Nombre minimal de colonnes du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Nombre minimal de lignes du tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Nombre de colonnes tampon&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Nombre de lignes tampon&#xa0;:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Taille du texte (nombre entier)&#xa0;:</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Définir la largeur de colonne maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Largeur de colonne maximale non valide. Saisissez une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Définir la hauteur de ligne maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Hauteur de ligne maximale non valide. Saisissez une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Définir la largeur des colonnes sélectionnées&#xa0;:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Définir la hauteur des lignes sélectionnées&#xa0;:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indice de la première colonne&#xa0;:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indice de la première ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Nombre de colonnes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Nombre de lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Nombre de décimales&#xa0;:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Nombre total de chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Déplacer vers la cellule&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Vous pouvez aussi faire glisser les cellules vers un autre emplacement avec Maj+clic gauche.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Déplacer à gauche de la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Déplacer au-dessus de la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Sélectionner jusqu&apos;à la cellule&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Ligne 25, colonne actuelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; ou &lt;b&gt;8a&lt;/b&gt; -&gt; Ligne 8, colonne A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;, &lt;b&gt;ab25&lt;/b&gt; ou &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Ligne 25, colonne AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; ou &lt;b&gt;row25&lt;/b&gt; -&gt; Ligne 25, colonne actuelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;col8&lt;/b&gt; -&gt; Colonne 8, ligne actuelle</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;, &lt;b&gt;r25, c8&lt;/b&gt; ou &lt;b&gt;c8 25&lt;/b&gt; -&gt; Ligne 25, colonne 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>Le tableau ne peut pas s&apos;agrandir d&apos;autant de lignes ou de colonnes.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Nombre de lignes (ou de colonnes, voir les exemples ci-dessous)&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Nombre de colonnes (ou de lignes, voir les exemples ci-dessous)&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 lignes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; ou &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 colonnes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 colonnes</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; ou &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 lignes</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Aucune forme définie)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Nombre de lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Nombre de colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Nombre de colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Dupliquer le contenu des cellules vers&#xa0;:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Fractionner par délimiteur</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Fractionner par indice</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Choisissez une option de fractionnement&#xa0;:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Saisissez un délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Par exemple, une virgule ou un espace. Appuyez sur Entrée pour n&apos;en utiliser aucun.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Sans délimiteur, chaque caractère est séparé.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Saisissez les indices&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemple&#xa0;: la saisie est &lt;b&gt;2 4 -3&lt;/b&gt;&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Saisissez un indice valide (ou plusieurs).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>Mode &amp;lecture
seule</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; et &lt;b&gt;-&lt;/b&gt; après un nombre signifient aussi SUPÉRIEUR OU ÉGAL À et INFÉRIEUR OU ÉGAL À.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 ne peut pas figurer dans un here-document dont le délimiteur est entre guillemets, car il n&apos;y serait pas développé&#xa0;; écrivez le délimiteur sans guillemets.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 contient un caractère NUL, qu&apos;aucune commande ne peut recevoir.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 contient %2&#xa0;Kio, plus qu&apos;un shell imbriqué ne peut en recevoir (%3&#xa0;Kio).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 figure dans un here-document transmis par un tube à la commande qui le suit, qui peut le lire comme du code&#xa0;; écrivez le tube et son shell sur la ligne du here-document.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 figure dans un script accolé à une option de %2&#xa0;; écrivez l&apos;option et son script en deux mots, comme dans -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 parviendrait à un shell que %2 démarre sans l&apos;environnement, où sa variable %3 est vide.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 figure dans une substitution de commande d&apos;un script shell imbriqué dans un autre script imbriqué, où il serait exécuté comme du code&#xa0;; confiez la substitution au shell qui exécute le script.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n cellule</numerusform>
            <numerusform>%n cellules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln colonne</numerusform>
            <numerusform>%Ln colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Sélection&#xa0;: %1, %2</translation>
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
        <translation>Espace</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Deux-points (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Barre verticale (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Point (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Tiret (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Barre oblique (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Barre oblique inverse (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Séparateur d&apos;unités</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Aucune ligne ou colonne sélectionnée)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 n&apos;est pas un nombre entier, et %2 le lit comme une expression arithmétique ou comme un nom de variable, où a[$(command)] exécute la commande&#xa0;; seul un nombre entier peut y figurer.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 parviendrait au shell que %2 exécute sur une autre machine&#xa0;; ce shell le lirait comme du code et ne reçoit pas les valeurs.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 figure à un endroit où rien n&apos;indique que %2 le prenne comme des données&#xa0;; %2 pourrait donc lire la valeur comme du code ou comme un nom. Un programme peut plutôt la lire dans son environnement, par exemple&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 parvient à %2 par son entrée standard, et rien n&apos;indique que %2 lise son entrée comme des données&#xa0;; il pourrait donc exécuter la valeur comme du code. Un programme peut plutôt la lire dans son environnement, par exemple&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 figure dans le nom de la commande&#xa0;; la valeur choisirait donc le programme exécuté. Nommez le programme dans la commande et passez-lui la valeur comme argument.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid ne peut pas savoir avec certitude comment le shell lit %1&#xa0;; il ne place donc pas %2 dans cette commande, où la valeur pourrait s&apos;exécuter comme du code. Utilisez %2 en dehors de %1, ou écrivez la commande sans %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>La commande CLI n&apos;a pas été exécutée&#xa0;; l&apos;onglet «&#xa0;Terminal&#xa0;» en indique la raison.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 commence par «&#xa0;%3&#xa0;», donc %2 pourrait le lire comme une option ou un opérateur. Une valeur n&apos;y est traitée comme des données que si elle commence par une lettre, un chiffre, /, ., _ ou ~, ou après --, là où %2 termine ses options. Un programme peut aussi la lire dans son environnement, par exemple&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 irait dans la variable d&apos;environnement %2, que les programmes de cette commande peuvent lire comme une ligne de commande. Ils reçoivent la valeur sous le nom %3&#xa0;; là où la variable l&apos;emploie comme des données, écrivez &quot;$%3&quot; entre apostrophes&#xa0;:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 figure là où %2 exécute ce que la valeur désigne, comme script ou comme commande, si bien que la valeur choisirait le code exécuté. Nommez le script dans la commande et laissez-le lire la valeur dans son environnement, par exemple&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Impossible d&apos;écrire le résultat de la fusion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Fusion annulée.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Sélectionnez au moins deux fichiers à fusionner.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Cette configuration de fusion n&apos;a produit aucune ligne.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>La fusion nécessite au moins deux fichiers valides.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Impossible de créer le fichier de résultat de la fusion&#xa0;: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>le dossier temporaire n&apos;existe pas</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Impossible de finaliser le fichier de résultat de la fusion&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Fusionner des fichiers - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Fichiers à fusionner</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Options de fusion</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Aperçu du résultat</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Ajoutez au moins deux fichiers pour configurer la fusion.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Colonnes (cochez les colonnes clés)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Paramètres du fichier actuel</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Lignes d&apos;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Aperçu du fichier actuel</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Sélection des enregistrements</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Sélectionnez au moins une colonne clé pour activer cette option.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Ordre des lignes</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Selon l&apos;ordre des fichiers</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordre croissant</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordre décroissant</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflits de colonnes</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Inclure toutes les colonnes</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>En choisir une</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Traitement spécial des nombres</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Séparer par&#xa0;:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Fichier prioritaire</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Première valeur non vide</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Aperçu du fichier actuel - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (tronqué)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Ajoutez au moins deux fichiers pour afficher l&apos;aperçu de la fusion.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Erreur d&apos;aperçu&#xa0;: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Le résultat final peut différer, car les fichiers ont été tronqués pour l&apos;aperçu)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Aperçu mis à jour.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Sélectionnez au moins deux fichiers à fusionner.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Fusion en cours...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>La fusion a échoué.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Fusion des fichiers...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Fusion annulée.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Annulation de la fusion...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 n&apos;est pas un type de fichier pris en charge.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 est déjà dans la liste.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 ajouté</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Ajouter des fichiers à fusionner</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Choisissez parmi les onglets ouverts, les fichiers récents ou les dossiers de la barre latérale.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Fichiers pris en charge (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Sélectionner les fichiers à fusionner</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Retirer ce fichier</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 retiré</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>Le fichier suivant existe déjà. Voulez-vous l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Les fichiers suivants existent déjà. Voulez-vous les écraser&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Ne pas écraser</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ajouter les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Permuter les en-têtes de gauche et du haut</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>En-têtes de gauche</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>En-têtes du haut</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Calcul du tableau croisé dynamique...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Ce tableau croisé dynamique est trop grand pour être affiché&#xa0;: %1 lignes sur %2 colonnes.&lt;br&gt;Choisissez des colonnes d&apos;en-tête ayant moins de valeurs distinctes.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Le calcul du tableau croisé dynamique a été interrompu.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Remplissez l&apos;une des listes d&apos;en-têtes et la liste Données pour afficher les tableaux.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Remplissez la liste Données pour afficher les tableaux.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Remplissez la liste En-têtes de gauche ou En-têtes du haut pour afficher les tableaux.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Utilisez le bouton &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ajouter les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Sélectionnez au moins une mesure.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Sélectionnez aussi au moins une mesure.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Préférences - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Options des extensions de fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Imprimer - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Impossible de créer le fichier PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Vérifiez que le dossier existe et que vous avez le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Vérifiez la connexion et les paramètres de votre imprimante.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF créé</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Le fichier PDF a été créé.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Voulez-vous ouvrir le fichier ou le dossier qui le contient&#xa0;?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Format de page&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marges&#xa0;:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Fichier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies&#xa0;:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Recto verso&#xa0;:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Plage d&apos;impression</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Plage de pages&#xa0;:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Page actuelle</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Exemple&#xa0;: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Lignes sélectionnées</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Sélection uniquement&#xa0;:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Options CSV</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Étiquettes de ligne</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Étiquettes de colonne</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Quadrillage des lignes</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Quadrillage des colonnes</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Par lignes</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Par colonnes</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Titre du fichier</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>En-têtes&#xa0;:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Quadrillage&#xa0;:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centrer sur la page&#xa0;:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Ordre des pages&#xa0;:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Divers&#xa0;:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Légal US</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Bord long (portrait)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Bord court (paysage)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation en cours...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>Les colonnes contiennent trop de texte pour être comparées.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Aucun fichier sélectionné pour la colonne A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Aucune colonne sélectionnée pour A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Aucun fichier sélectionné pour la colonne B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Aucune colonne sélectionnée pour B.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Fractionnement annulé.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Impossible d&apos;écrire le fichier fractionné&#xa0;: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Aucun tableau source à fractionner.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Aucun dossier de sortie n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Impossible de créer le dossier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Le fractionnement n&apos;a produit aucun fichier.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Un fichier existe déjà à cet emplacement. Voulez-vous l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Ne pas écraser</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Modifiable</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Conservés</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Non conservés</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Sensible à la casse</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Insensible à la casse</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Avec ombrage</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Sans ombrage</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>En surbrillance</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Sans surbrillance</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Ne pas aligner</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Figées</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Non figées</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Ne pas détecter</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Ajustement automatique de la largeur des colonnes</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Ajustement automatique de la hauteur des lignes</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Tri sensible à la casse</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Ordre des dates</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Largeur de colonne par défaut</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Hauteur de ligne par défaut</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Détecter les fichiers importables à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Laisser le volet d&apos;édition capter les touches de navigation</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Activer la recherche de mises à jour</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Indice de la première colonne</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Indice de la première ligne</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Figer les colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Figer les lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Mettre en surbrillance les colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Mettre en surbrillance les lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Mettre en surbrillance la colonne de la cellule active</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Mettre en surbrillance la ligne de la cellule active</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Largeur de colonne maximale de l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Hauteur de ligne maximale de l&apos;ajustement automatique</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Nombre minimal de colonnes du tableau</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Nombre minimal de lignes du tableau</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Taille de fichier minimale pour proposer la lecture seule (Mo)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Format des nombres</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Nombre de colonnes tampon</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Nombre de lignes tampon</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Nombre de colonnes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Nombre de lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Carte en ligne</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportement en cas de modification externe du fichier</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Supprimer les lignes/colonnes superflues à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Afficher les colonnes en lettres</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Conserver le tri et les filtres au rechargement du fichier</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Enregistrer après chaque modification</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Enregistrer avec les délimiteurs de fin</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Ombrer une colonne sur deux</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Ombrer une ligne sur deux</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Afficher les étiquettes de colonne</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Afficher les étiquettes de ligne</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Afficher la barre d&apos;onglets</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Aligner sur les colonnes après défilement</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Aligner sur les lignes après défilement</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Programme par défaut du bureau</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Aucun programme choisi&#xa0;: le fichier s&apos;ouvre avec le programme que le bureau lui associe.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 dans un terminal</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Aucun programme choisi et aucun gestionnaire du bureau&#xa0;: %1 ($VISUAL ou $EDITOR) ouvre le fichier dans %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Aucun trouvé</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Aucun programme choisi, aucun gestionnaire du bureau, et ni $VISUAL ni $EDITOR n&apos;indique d&apos;éditeur&#xa0;: choisissez un programme avec le bouton.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Les paramètres généraux s&apos;appliquent immédiatement à tous les fichiers.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Paramètres par défaut des tableaux</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Les paramètres par défaut des tableaux ne s&apos;appliquent qu&apos;aux fichiers ouverts ensuite.&lt;br&gt;Pour modifier les paramètres du fichier actuel, utilisez le volet Propriétés du fichier.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurer les paramètres par défaut</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Recharger automatiquement.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Me demander quoi faire.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorer (ne rien faire).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Point décimal (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Virgule décimale (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Vous pouvez attribuer plusieurs raccourcis à une commande en les séparant par le caractère |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Restaurer les raccourcis par défaut</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Listage des fichiers en cours...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Listage des fichiers en cours... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Fichiers ouverts</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Afficher les fichiers ouverts</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Masquer les fichiers ouverts</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Afficher les dossiers</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Masquer les dossiers</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Tri en cours...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Interruption de l&apos;annulation du tri...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Interruption du tri...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Annulation du tri...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Espace)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Entre parenthèses)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Fractionner le fichier - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Échec du fractionnement</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Paramètres de fractionnement non valides</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Les paramètres de fractionnement ne sont pas valides&#xa0;; si vous continuez, aucune division ne sera faite pour&#xa0;: %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Les fichiers suivants existent déjà&#xa0;:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>L&apos;écraser</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Les écraser</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>Ajouter un &amp;numéro</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Aucun tableau source n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Impossible d&apos;effectuer le fractionnement.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Écrits&#xa0;:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Non écrits&#xa0;:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Le fractionnement n&apos;a produit aucun fichier.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Fractionnement du fichier...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Parts égales</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Plages explicites</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Séparateurs</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Fractionner</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Nombre de fichiers</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Lignes par fichier</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Taille de fichier (approx.)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Colonnes par fichier</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Lignes de début (séparées par un espace ou une virgule)&#xa0;:</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Colonnes de début (séparées par un espace ou une virgule)&#xa0;:</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Exemple&#xa0;: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 est implicite s&apos;il n&apos;est pas indiqué.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Utiliser les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Utiliser les colonnes sélectionnées</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Grouper selon la colonne&#xa0;:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucune)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Grouper par valeur</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>À chaque changement</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Regrouper les entrées de même valeur</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Grouper par lettre initiale</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Définir explicitement (séparer par un espace ou une virgule)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Nombre de lettres par groupe</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Nombre de divisions</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Grouper par valeur numérique</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Lignes vides</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal à</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Paramètres des fichiers</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Reprendre les paramètres du fichier d&apos;origine</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fin de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Norme d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Noms des fichiers</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numérotés</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Par lignes</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Par colonnes</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Par indices de ligne/colonne</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Par groupe</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Position du texte ajouté</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Après le fractionnement</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Ouvrir les fichiers après le fractionnement</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Nombre de divisions des lignes</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Nombre de divisions des colonnes</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Sélectionner une colonne</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Saisissez le nom de la colonne&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Max</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20e centile</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40e centile</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60e centile</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80e centile</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titre de la colonne</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Masquer les colonnes sans données</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Tableau entier</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Mêmes colonnes</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toutes les colonnes</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Cellules sélectionnées</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Sélection par colonne</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Calcul des statistiques...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Voulez-vous enregistrer les modifications de %1&#xa0;?
Sinon, les modifications seront perdues.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Voulez-vous enregistrer les modifications de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Somme&#xa0;: -      Moyenne&#xa0;: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Somme&#xa0;: %1      Moyenne&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Échec de l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>Ouvrir %1 recherches&#xa0;?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Aucune adresse e-mail valide trouvée.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Ouvrir %1 liens&#xa0;?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Ouvrir le fichier local %1&#xa0;?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>Le tableau ne peut pas s&apos;agrandir suffisamment pour contenir les cellules collées.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Remplacement en cours...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Recherche des lignes en double...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Recherche des colonnes en double...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copier toute la sortie</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copier la dernière commande et sa sortie</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copier l&apos;historique des commandes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Effacer l&apos;historique des commandes</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Arrêter la commande en cours</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Démarrer une nouvelle session de terminal</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Aller au dossier du fichier actuel</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Enregistrer la sortie...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Ouvrir le dossier de travail</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copier le chemin du dossier de travail</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Enregistrer la sortie du terminal</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Impossible d&apos;enregistrer la sortie du terminal dans %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Le dossier de travail %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analyse de fichier - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Il n&apos;y a aucune commande à modifier.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Il n&apos;y a aucune commande à dupliquer.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Choisissez la commande CLI à exécuter&#xa0;:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Il n&apos;y a aucune commande à exécuter.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Choisissez la commande CLI à supprimer&#xa0;:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Il n&apos;y a aucune commande à supprimer.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Ce fichier semble être au format %1.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Voulez-vous l&apos;importer&#xa0;?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>Les fichiers suivants peuvent être importés.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Voulez-vous les importer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Ne pas importer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Ce fichier est volumineux.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Son chargement peut prendre un certain temps.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Voulez-vous vraiment ouvrir la fenêtre d&apos;exportation&#xa0;?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Le chargement peut prendre un certain temps et l&apos;impression utiliser beaucoup de papier.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Voulez-vous vraiment ouvrir la fenêtre d&apos;impression&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Ne pas ouvrir</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>La fusion n&apos;a produit aucun résultat.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Fusion annulée.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>La fusion n&apos;a produit aucun tableau.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Fusion terminée.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Impossible d&apos;ouvrir le résultat de la fusion.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Ouverture du tableau fusionné...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Tutoriel - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Restaurer le fichier</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Fermer le tutoriel</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Tableau entier</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Même colonne</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Colonne sélectionnée</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Garder les valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Exclure les valeurs sélectionnées</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Supprimer le filtre</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Utiliser les séparateurs de milliers</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Exclure les cellules vides</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Calcul des valeurs uniques...</translation>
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
        <translation>ISO 8859-1 (Europe occidentale)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europe centrale)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europe du Sud)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europe du Nord)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (latin/cyrillique)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (latin/arabe)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (latin/grec)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latin/hébreu)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (turc)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nordique)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (pays baltes)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celtique)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europe du Sud-Est)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europe centrale)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cyrillique)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europe occidentale, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (grec)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turc)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (hébreu)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (arabe)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (balte)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (vietnamien)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (coréen)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (coréen)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japonais)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japonais)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japonais)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chinois)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chinois)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chinois)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ukrainien)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (russe)</translation>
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
        <translation>Record Separator</translation>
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
        <translation>Norme non valide</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugais brésilien</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>Commandes CLI</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Gestionnaire de filtres</translation>
    </message>
</context>
</TS>
