export default {
  "A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.":
    "每次保存时，Folium 都会把论文复制到此文件夹：选择一个与云端同步的文件夹，就始终有一份安全副本。",
  "Annulla":
    "取消",
  "Aperte di recente":
    "最近打开",
  "Apri una tesi":
    "打开论文",
  "Attiva il backup automatico a ogni salvataggio":
    "每次保存时自动备份",
  "Avvisami quando esce una nuova versione":
    "有新版本时通知我",
  "Backup automatico":
    "自动备份",
  "Backup automatico non riuscito: controlla la cartella nelle impostazioni.":
    "自动备份失败：请在设置中检查文件夹。",
  "Cambia cartella":
    "更改文件夹",
  "Capitoli":
    "章节",
  "Chiudi":
    "关闭",
  "Ci sono modifiche non salvate. Aprire comunque un’altra tesi?":
    "有未保存的更改。仍要打开另一篇论文吗？",
  "Copia automatica del {date}":
    "{date} 的自动副本",
  "File della tesi scaricato":
    "论文文件已下载",
  "Funzione disponibile solo nell’app desktop":
    "此功能仅在桌面应用中可用",
  "Risposta troppo grande":
    "响应过大",
  "Il file non è una tesi Folium valida.":
    "该文件不是有效的 Folium 论文。",
  "Impossibile aprire il file: {msg}":
    "无法打开文件：{msg}",
  "Impostazioni":
    "设置",
  "La tesi «{title}» ha modifiche non salvate.":
    "论文《{title}》有未保存的更改。",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "论文已为印刷定稿冻结：需要解锁码才能修改。",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "服务密钥仅在关闭应用前保存在内存中：系统密钥环不可用。",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "无法读取设置，已恢复为默认值。旧文件已保留。",
  "Lingua dell’interfaccia":
    "界面语言",
  "Modifiche non salvate":
    "有未保存的更改",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "在浏览器中不会保存服务密钥。",
  "Non ancora salvata":
    "尚未保存",
  "Non salvare":
    "不保存",
  "Nuova tesi":
    "新建论文",
  "Nuovo capitolo":
    "新章节",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "在这里撰写你的论文，从最初的提纲到交给印刷店的定稿。",
  "Riprendi «{title}»":
    "继续《{title}》",
  "Salva":
    "保存",
  "Salva con nome…":
    "另存为…",
  "Salvare le modifiche?":
    "保存更改吗？",
  "Salvata":
    "已保存",
  "Salvataggio non riuscito: {msg}":
    "保存失败：{msg}",
  "Scegli la cartella…":
    "选择文件夹…",
  "Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.":
    "如果不保存就关闭，最近的更改只会保留在自动安全副本中。",
  "Senza titolo":
    "无标题",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "你正在浏览器中使用 Folium：文件、打印和密钥环功能仅在桌面应用中可用。",
  "Tema: automatico":
    "主题：自动",
  "Tema: chiaro":
    "主题：浅色",
  "Tema: scuro":
    "主题：深色",
  "Tesi salvata":
    "论文已保存",
  "Tesi senza titolo":
    "无标题论文",
  "Testo del capitolo":
    "章节正文",
  "Ti diamo il benvenuto in Folium":
    "欢迎使用 Folium",
  "Titolo della tesi":
    "论文标题",
  "Si è verificato un errore":
    "出现了错误",
  "Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.":
    "无法显示应用的这一部分。已保存的论文和自动副本都安全。",
  "Riprova":
    "重试",
  "Ricarica l’app":
    "重新加载应用",
  "Salvataggio automatico non riuscito: {msg}":
    "自动保存失败：{msg}",
} satisfies Record<string, string>;
