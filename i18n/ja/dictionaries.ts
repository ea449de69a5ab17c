// Texts of the custom dictionaries and their settings.
export default {
  "Aggiungi":
    "追加",
  "Aggiunto: {names}":
    "追加しました：{names}",
  "Attivo":
    "有効",
  "Carica da file…":
    "ファイルから読み込む…",
  "Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.":
    "任意の言語のスペル辞書と類義語・対義語辞書を、ファイルまたはウェブリンクから読み込みます。チェッカーはスペル辞書を、アシスタントは類義語・対義語辞書を使います。",
  "Componenti aggiuntivi di Firefox":
    "Firefox アドオン",
  "Contenuto":
    "内容",
  "Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.":
    "GitHub のページからはファイルのリンクを貼り付けるだけで、Folium が元のファイルをダウンロードします。辞書はこのコンピューターのアプリのデータフォルダーに保存され、すべての論文で使えます。",
  "Dizionari":
    "辞書",
  "Dizionari Hunspell della comunità su GitHub":
    "GitHub のコミュニティ Hunspell 辞書",
  "Dizionari di LibreOffice su GitHub":
    "GitHub の LibreOffice 辞書",
  "Dizionari liberi pronti per {lang}":
    "{lang}用の無料辞書",
  "Dizionari personalizzati":
    "カスタム辞書",
  "Estensioni di LibreOffice":
    "LibreOffice 拡張機能",
  "Fonte e licenza":
    "出典とライセンス",
  "Formati accettati e dove trovare altri dizionari":
    "対応形式と辞書の入手先",
  "Il file {name} è troppo grande (massimo 80 MB).":
    "ファイル {name} は大きすぎます（最大 80 MB）。",
  "Il link {name} porta a una pagina web, non a un dizionario.":
    "リンク {name} は辞書ではなくウェブページです。",
  "Inserisci un indirizzo che inizia con https://":
    "https:// で始まるアドレスを入力してください",
  "Lingua del dizionario":
    "辞書の言語",
  "Lingue della tesi":
    "論文の言語",
  "Link web":
    "ウェブリンク",
  "Nel file {name} non ho trovato parole.":
    "ファイル {name} に単語が見つかりませんでした。",
  "Nel file {name} non ho trovato sinonimi né contrari.":
    "ファイル {name} に類義語も対義語も見つかりませんでした。",
  "Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).":
    "アーカイブに辞書（.dic と .aff）も類語辞典（.dat）もありません。",
  "Ortografia":
    "スペル",
  "Ortografia (parole corrette)":
    "スペル（正しい単語）",
  "Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.":
    "スペル：Hunspell 辞書（.dic とその .aff）、単語リスト（.txt、.lst、.csv、.tsv、.json）。類義語と対義語：MyThes 類語辞典（.dat）、表とリスト（.csv、.tsv、.txt、.json）。辞書入り拡張機能：.oxt、.xpi、.zip。",
  "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.":
    "Hunspell 辞書には同じ名前の .dic と .aff の両方が必要です。",
  "Riconosci dal formato":
    "形式から判別",
  "Scarica":
    "ダウンロード",
  "Sinonimi e contrari":
    "類義語と対義語",
  "Solo contrari":
    "対義語のみ",
  "Spento":
    "無効",
  "Tutte le lingue":
    "すべての言語",
  "già aggiunto":
    "追加済み",
  "ortografia":
    "スペル",
  "sinonimi e contrari":
    "類義語と対義語",
  "{n} voci":
    "{n} 項目",
};
