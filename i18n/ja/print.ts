export default {
  "Impaginazione in corso…":
    "ページを組版中…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} ページ · PDF にするには印刷画面で「PDF として保存」を選んでください",
  "Impaginazione non riuscita":
    "組版に失敗しました",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b：論文の提出に求められる保存用形式",
  "Salva PDF/A":
    "PDF/A を保存",
  "Stampa / Salva PDF":
    "印刷 / PDF を保存",
  "Chiudi anteprima":
    "プレビューを閉じる",
  "Stampa":
    "印刷",
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A を保存しました：保存・提出に使えます",
  "PDF/A non riuscito: {msg}":
    "PDF/A に失敗しました：{msg}",
  "PDF/A in due passi":
    "2 ステップで PDF/A",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "「印刷 / PDF を保存」を押し、「PDF として保存」でファイルを保存します。",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "次にここでそのファイルを選ぶと、Folium が PDF/A に変換して保存先を尋ねます。",
  "Scegli il PDF salvato…":
    "保存した PDF を選ぶ…",
  "Il file non è un PDF leggibile":
    "このファイルは読み取れる PDF ではありません",
  "A piè di pagina, accanto al link":
    "ページ下部、リンクの近くに",
  "Anteprima e stampa":
    "プレビューして印刷",
  "Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.":
    "実際のヘッダーとページ番号付きの組版プレビュー。PDF に保存できます。",
  "Capitoli a scelta":
    "選んだ章",
  "Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.":
    "印刷された論文の読者はスマートフォンでコードを読み取り、リンクや動画を開けます。",
  "Codici QR dei link (PDF e Word)":
    "リンクの QR コード（PDF と Word）",
  "Esporta (prova)":
    "書き出し（試し）",
  "Esporta (prova) — anteprima":
    "書き出し（試し）— プレビュー",
  "Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.":
    "LibreOffice と OpenOffice の OpenDocument 形式：見出し、注、画像、リスト、参考文献。",
  "Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo.":
    "電子書籍の標準形式：Apple Books、Kobo、Calibre で読め、Kindle にも送れます。画面に合わせて文字が流れます。",
  "In appendice, tutti insieme":
    "付録にまとめて",
  "In arrivo":
    "近日公開",
  "Includi bibliografia, collegamenti e ringraziamenti finali":
    "参考文献、リンク、末尾の謝辞を含める",
  "Includi frontespizio, dedica e indice":
    "扉、献辞、目次を含める",
  "La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.":
    "印刷は書き出しではありません。論文は変わらず、統計にも入りません。印刷画面でページ範囲も選べます。",
  "LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.":
    "LaTeX · RTF · FB2。それまでは Word、ODT、EPUB に書き出してください。",
  "Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.":
    "試しの書き出しは下書き、見直し、確認用です。論文は変わらず、統計にも入りません。",
  "LibreOffice (.odt)":
    "LibreOffice (.odt)",
  "Markdown (.md)":
    "Markdown (.md)",
  "Nessun codice QR":
    "QR コードなし",
  "PDF e stampa":
    "PDF と印刷",
  "PDF/A (archiviazione)":
    "PDF/A（保存用）",
  "PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard.":
    "PDF/A-2b：大学が提出に求める保存用形式。フォント埋め込み、標準の色とメタデータ。",
  "Senza formattazione: utile per i controlli antiplagio e i conteggi.":
    "書式なし：剽窃チェックや文字数の確認に便利です。",
  "Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.":
    "Word、Pages、LibreOffice、Google ドキュメントで開けます。目次、相互参照、ヘッダーもそのまま動きます。",
  "Sito web (.html)":
    "ウェブページ (.html)",
  "Solo il capitolo aperto":
    "開いている章だけ",
  "Solo testo (.txt)":
    "テキストのみ (.txt)",
  "Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.":
    "Pandoc、Obsidian、GitHub や LaTeX への変換向けの構造化テキスト。",
  "Tipografia (versione definitiva)":
    "印刷所へ（最終版）",
  "Tutta la tesi":
    "論文全体",
  "Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.":
    "サイド目次、埋め込み画像と動画を備えた 1 枚のページ。そのまま公開できます。",
  "Word (.docx)":
    "Word (.docx)",
  "eBook (.epub)":
    "電子書籍 (.epub)",
  "Esportazione di prova completata":
    "試しのエクスポートが完了しました",
  "File esportato nei download":
    "ファイルをダウンロードにエクスポートしました",
  "Esportazione non riuscita: {msg}":
    "エクスポートに失敗しました: {msg}",
  "Lingua":
    "言語",
  "principale":
    "メイン",
  "Tutte le lingue ({n} file)":
    "すべての言語（{n} ファイル）",
  "Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.":
    "翻訳が未完了の言語: {langs}。欠けている部分はメイン言語のままです。",
} satisfies Record<string, string>;
