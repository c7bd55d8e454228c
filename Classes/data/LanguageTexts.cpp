#include "data/LanguageTexts.h"

namespace {

kLanguageTextData getEnglish() {
    return {
        .textYes = "Yes",
        .textNo = "No",
        .textOK = "OK",
        .textCancel = "Cancel",
        .textRestore = "Restore",
        .textRateThis = "Rate this",
        .textNoThanks = "No thanks",
        .textUpdate = "Update",
        .textRestoreTitle = "Restore game progress",
        .textRestoreMessage = "Do you want to restore your game progress from the %s?",
        .textUnlockTitle = "To Unlock",
        .textMissingIvory =
            "You are missing %i ivory to unlock this weapon. Get more ivory from the Training Camp.",
        .textRateTitle = "Please rate this game!",
        .textRateMessage = "Your rating will help improve this game.",
        .textDataErrorTitle = "Game data error!",
        .textDataErrorMessage = "All the records are reset because of some problems on game data!",
        .textNewVersionTitle = "New version released",
        .textNewVersionMessage =
            "Please update to the latest version. (It may take some time to be reflected in the store)",
        .textExitGame = "Exit the game?",
        .textCheckInternet = "Please check your internet connection and try again.",
        .textSaveUnreadableTitle = "Saved game cannot be read",
        .textSaveUnreadableMessage =
            "Your saved game is kept as it is. You can play on, but progress is not saved until the game can "
            "read its save file.",
        .textSaveFailedTitle = "Progress not saved",
        .textSaveFailedMessage =
            "Your progress could not be saved. The game tries again at each save; freeing some storage may "
            "help.",
    };
}

kLanguageTextData getKorean() {
    return {
        .textYes = "예",
        .textNo = "아니요",
        .textOK = "확인",
        .textCancel = "취소",
        .textRestore = "복원",
        .textRateThis = "평가하기",
        .textNoThanks = "괜찮아요",
        .textUpdate = "업데이트",
        .textRestoreTitle = "게임 진행 상황 복원",
        .textRestoreMessage = "%s에서 게임 진행 상황을 복원할까요?",
        .textUnlockTitle = "잠금 해제하려면",
        .textMissingIvory =
            "이 무기를 잠금 해제하려면 상아가 %i개 더 필요합니다. 훈련 캠프에서 상아를 더 모으세요.",
        .textRateTitle = "게임을 평가해 주세요!",
        .textRateMessage = "남겨 주신 평가는 게임 개선에 도움이 됩니다.",
        .textDataErrorTitle = "게임 데이터 오류!",
        .textDataErrorMessage = "게임 데이터에 문제가 있어 모든 기록이 초기화됩니다!",
        .textNewVersionTitle = "새 버전 출시",
        .textNewVersionMessage =
            "최신 버전으로 업데이트해 주세요. (스토어에 반영되기까지 시간이 걸릴 수 있습니다)",
        .textExitGame = "게임을 종료할까요?",
        .textCheckInternet = "인터넷 연결을 확인한 후 다시 시도해 주세요.",
        .textSaveUnreadableTitle = "저장된 게임을 읽을 수 없습니다",
        .textSaveUnreadableMessage =
            "저장된 게임은 그대로 보존됩니다. 계속 플레이할 수 있지만, 게임이 저장 파일을 읽을 수 있을 "
            "때까지 진행 상황이 저장되지 않습니다.",
        .textSaveFailedTitle = "진행 상황이 저장되지 않았습니다",
        .textSaveFailedMessage =
            "진행 상황을 저장하지 못했습니다. 저장할 때마다 다시 시도하며, 저장 공간을 확보하면 도움이 될 수 "
            "있습니다.",
    };
}

kLanguageTextData getJapanese() {
    return {
        .textYes = "はい",
        .textNo = "いいえ",
        .textOK = "OK",
        .textCancel = "キャンセル",
        .textRestore = "復元",
        .textRateThis = "評価する",
        .textNoThanks = "今はしない",
        .textUpdate = "アップデート",
        .textRestoreTitle = "進行状況の復元",
        .textRestoreMessage = "%sからゲームの進行状況を復元しますか？",
        .textUnlockTitle = "アンロックするには",
        .textMissingIvory =
            "この武器をアンロックするには象牙があと%i個必要です。訓練キャンプで象牙を集めましょう。",
        .textRateTitle = "このゲームを評価してください！",
        .textRateMessage = "いただいた評価はゲームの改善に役立ちます。",
        .textDataErrorTitle = "ゲームデータのエラー！",
        .textDataErrorMessage = "ゲームデータに問題があるため、すべての記録がリセットされます！",
        .textNewVersionTitle = "新しいバージョンが登場",
        .textNewVersionMessage =
            "最新バージョンにアップデートしてください。（ストアに反映されるまで時間がかかる場合があります）",
        .textExitGame = "ゲームを終了しますか？",
        .textCheckInternet = "インターネット接続を確認して、もう一度お試しください。",
        .textSaveUnreadableTitle = "セーブデータを読み込めません",
        .textSaveUnreadableMessage =
            "セーブデータはそのまま残してあります。プレイは続けられますが、セーブファイルを読み込めるようにな"
            "るまで進行状況は保存されません。",
        .textSaveFailedTitle = "保存に失敗しました",
        .textSaveFailedMessage =
            "進行状況を保存できませんでした。保存のたびに再試行します。空き容量を増やすと解決する場合がありま"
            "す。",
    };
}

kLanguageTextData getSimplifiedChinese() {
    return {
        .textYes = "是",
        .textNo = "否",
        .textOK = "确定",
        .textCancel = "取消",
        .textRestore = "恢复",
        .textRateThis = "去评分",
        .textNoThanks = "不了，谢谢",
        .textUpdate = "更新",
        .textRestoreTitle = "恢复游戏进度",
        .textRestoreMessage = "要从%s恢复游戏进度吗？",
        .textUnlockTitle = "解锁条件",
        .textMissingIvory = "还差%i根象牙才能解锁这件武器。去训练营获取更多象牙吧。",
        .textRateTitle = "请为游戏评分！",
        .textRateMessage = "你的评分能帮助我们改进游戏。",
        .textDataErrorTitle = "游戏数据错误！",
        .textDataErrorMessage = "由于游戏数据出现问题，所有记录将被重置！",
        .textNewVersionTitle = "新版本已发布",
        .textNewVersionMessage = "请更新到最新版本。（商店可能需要一段时间才会显示）",
        .textExitGame = "要退出游戏吗？",
        .textCheckInternet = "请检查网络连接后重试。",
        .textSaveUnreadableTitle = "无法读取存档",
        .textSaveUnreadableMessage =
            "你的存档保持原样。你可以继续游戏，但在游戏能读取存档文件之前，进度不会被保存。",
        .textSaveFailedTitle = "进度未保存",
        .textSaveFailedMessage = "无法保存你的进度。游戏会在每次保存时重试；释放一些存储空间可能会有帮助。",
    };
}

kLanguageTextData getTraditionalChinese() {
    return {
        .textYes = "是",
        .textNo = "否",
        .textOK = "確定",
        .textCancel = "取消",
        .textRestore = "還原",
        .textRateThis = "前往評分",
        .textNoThanks = "不用了，謝謝",
        .textUpdate = "更新",
        .textRestoreTitle = "還原遊戲進度",
        .textRestoreMessage = "要從%s還原遊戲進度嗎？",
        .textUnlockTitle = "解鎖條件",
        .textMissingIvory = "還差%i根象牙才能解鎖這件武器。到訓練營取得更多象牙吧。",
        .textRateTitle = "請為遊戲評分！",
        .textRateMessage = "你的評分能幫助我們改善遊戲。",
        .textDataErrorTitle = "遊戲資料錯誤！",
        .textDataErrorMessage = "由於遊戲資料發生問題，所有紀錄將被重設！",
        .textNewVersionTitle = "新版本已推出",
        .textNewVersionMessage = "請更新至最新版本。（商店可能需要一段時間才會顯示）",
        .textExitGame = "要離開遊戲嗎？",
        .textCheckInternet = "請檢查網路連線後再試一次。",
        .textSaveUnreadableTitle = "無法讀取存檔",
        .textSaveUnreadableMessage =
            "你的存檔保持原樣。你可以繼續遊戲，但在遊戲能讀取存檔檔案之前，進度不會被儲存。",
        .textSaveFailedTitle = "進度未儲存",
        .textSaveFailedMessage = "無法儲存你的進度。遊戲會在每次儲存時重試；釋放一些儲存空間可能會有幫助。",
    };
}

kLanguageTextData getIndonesian() {
    return {
        .textYes = "Ya",
        .textNo = "Tidak",
        .textOK = "Oke",
        .textCancel = "Batal",
        .textRestore = "Pulihkan",
        .textRateThis = "Beri nilai",
        .textNoThanks = "Tidak, terima kasih",
        .textUpdate = "Perbarui",
        .textRestoreTitle = "Pulihkan progres permainan",
        .textRestoreMessage = "Ingin memulihkan progres permainanmu dari %s?",
        .textUnlockTitle = "Untuk Membuka",
        .textMissingIvory =
            "Kamu perlu %i gading lagi untuk membuka senjata ini. Kumpulkan lebih banyak gading di Kamp "
            "Latihan.",
        .textRateTitle = "Beri nilai permainan ini!",
        .textRateMessage = "Penilaianmu membantu menyempurnakan permainan ini.",
        .textDataErrorTitle = "Data permainan rusak!",
        .textDataErrorMessage = "Semua catatan diatur ulang karena ada masalah pada data permainan!",
        .textNewVersionTitle = "Versi baru telah dirilis",
        .textNewVersionMessage =
            "Silakan perbarui ke versi terbaru. (Mungkin perlu waktu hingga muncul di toko)",
        .textExitGame = "Keluar dari permainan?",
        .textCheckInternet = "Periksa koneksi internetmu, lalu coba lagi.",
        .textSaveUnreadableTitle = "Data simpanan tidak bisa dibaca",
        .textSaveUnreadableMessage =
            "Data simpananmu dibiarkan apa adanya. Kamu bisa terus bermain, tetapi kemajuan tidak disimpan "
            "sampai permainan bisa membaca file simpanannya.",
        .textSaveFailedTitle = "Kemajuan tidak tersimpan",
        .textSaveFailedMessage =
            "Kemajuanmu tidak bisa disimpan. Permainan akan mencoba lagi setiap kali menyimpan; mengosongkan "
            "sedikit ruang penyimpanan mungkin membantu.",
    };
}

kLanguageTextData getRussian() {
    return {
        .textYes = "Да",
        .textNo = "Нет",
        .textOK = "ОК",
        .textCancel = "Отмена",
        .textRestore = "Восстановить",
        .textRateThis = "Оценить",
        .textNoThanks = "Нет, спасибо",
        .textUpdate = "Обновить",
        .textRestoreTitle = "Восстановление прогресса",
        .textRestoreMessage = "Восстановить игровой прогресс из %s?",
        .textUnlockTitle = "Чтобы открыть",
        .textMissingIvory = "Для этого оружия не хватает бивней: %i. Добудьте их в тренировочном лагере.",
        .textRateTitle = "Оцените игру!",
        .textRateMessage = "Ваша оценка поможет сделать игру лучше.",
        .textDataErrorTitle = "Ошибка игровых данных!",
        .textDataErrorMessage = "Из-за ошибки в игровых данных весь прогресс будет сброшен!",
        .textNewVersionTitle = "Вышла новая версия",
        .textNewVersionMessage =
            "Обновите игру до последней версии. (Она может появиться в магазине не сразу)",
        .textExitGame = "Выйти из игры?",
        .textCheckInternet = "Проверьте подключение к интернету и повторите попытку.",
        .textSaveUnreadableTitle = "Не удаётся прочитать сохранение",
        .textSaveUnreadableMessage =
            "Ваше сохранение оставлено как есть. Можно продолжать игру, но прогресс не будет сохраняться, "
            "пока игра не сможет прочитать файл сохранения.",
        .textSaveFailedTitle = "Прогресс не сохранён",
        .textSaveFailedMessage =
            "Не удалось сохранить прогресс. Игра будет пробовать снова при каждом сохранении; может помочь "
            "освобождение места в памяти.",
    };
}

kLanguageTextData getSpanish() {
    return {
        .textYes = "Sí",
        .textNo = "No",
        .textOK = "Aceptar",
        .textCancel = "Cancelar",
        .textRestore = "Restaurar",
        .textRateThis = "Valorar",
        .textNoThanks = "No, gracias",
        .textUpdate = "Actualizar",
        .textRestoreTitle = "Restaurar el progreso",
        .textRestoreMessage = "¿Quieres restaurar tu progreso desde %s?",
        .textUnlockTitle = "Para desbloquear",
        .textMissingIvory =
            "Te faltan %i de marfil para desbloquear esta arma. Consigue más marfil en el campo de "
            "entrenamiento.",
        .textRateTitle = "¡Valora este juego!",
        .textRateMessage = "Tu valoración ayudará a mejorar el juego.",
        .textDataErrorTitle = "¡Error en los datos del juego!",
        .textDataErrorMessage = "¡Se borrará todo el progreso por un problema en los datos del juego!",
        .textNewVersionTitle = "Nueva versión disponible",
        .textNewVersionMessage =
            "Actualiza a la última versión. (Puede tardar un poco en aparecer en la tienda)",
        .textExitGame = "¿Salir del juego?",
        .textCheckInternet = "Comprueba tu conexión a internet y vuelve a intentarlo.",
        .textSaveUnreadableTitle = "No se puede leer la partida guardada",
        .textSaveUnreadableMessage =
            "Tu partida guardada se conserva tal como está. Puedes seguir jugando, pero el progreso no se "
            "guardará hasta que el juego pueda leer su archivo de guardado.",
        .textSaveFailedTitle = "Progreso no guardado",
        .textSaveFailedMessage =
            "No se pudo guardar tu progreso. El juego lo intentará de nuevo en cada guardado; liberar algo "
            "de espacio puede ayudar.",
    };
}

kLanguageTextData getBrazilianPortuguese() {
    return {
        .textYes = "Sim",
        .textNo = "Não",
        .textOK = "OK",
        .textCancel = "Cancelar",
        .textRestore = "Restaurar",
        .textRateThis = "Avaliar",
        .textNoThanks = "Agora não",
        .textUpdate = "Atualizar",
        .textRestoreTitle = "Restaurar o progresso",
        .textRestoreMessage = "Quer restaurar seu progresso a partir do %s?",
        .textUnlockTitle = "Para desbloquear",
        .textMissingIvory =
            "Faltam %i de marfim para desbloquear esta arma. Consiga mais marfim no campo de treino.",
        .textRateTitle = "Avalie este jogo!",
        .textRateMessage = "Sua avaliação ajuda a melhorar o jogo.",
        .textDataErrorTitle = "Erro nos dados do jogo!",
        .textDataErrorMessage = "Todo o progresso será apagado por causa de um problema nos dados do jogo!",
        .textNewVersionTitle = "Nova versão disponível",
        .textNewVersionMessage =
            "Atualize para a versão mais recente. (Pode levar algum tempo para aparecer na loja)",
        .textExitGame = "Sair do jogo?",
        .textCheckInternet = "Verifique sua conexão com a internet e tente novamente.",
        .textSaveUnreadableTitle = "Não é possível ler o jogo salvo",
        .textSaveUnreadableMessage =
            "Seu jogo salvo foi mantido como está. Você pode continuar jogando, mas o progresso não será "
            "salvo até que o jogo consiga ler o arquivo de salvamento.",
        .textSaveFailedTitle = "Progresso não salvo",
        .textSaveFailedMessage =
            "Não foi possível salvar seu progresso. O jogo tentará de novo a cada salvamento; liberar algum "
            "espaço pode ajudar.",
    };
}

kLanguageTextData getGerman() {
    return {
        .textYes = "Ja",
        .textNo = "Nein",
        .textOK = "OK",
        .textCancel = "Abbrechen",
        .textRestore = "Wiederherstellen",
        .textRateThis = "Bewerten",
        .textNoThanks = "Nein, danke",
        .textUpdate = "Aktualisieren",
        .textRestoreTitle = "Spielstand wiederherstellen",
        .textRestoreMessage = "Möchtest du deinen Spielstand aus %s wiederherstellen?",
        .textUnlockTitle = "Zum Freischalten",
        .textMissingIvory =
            "Dir fehlen %i Elfenbein, um diese Waffe freizuschalten. Im Trainingslager bekommst du mehr.",
        .textRateTitle = "Bitte bewerte dieses Spiel!",
        .textRateMessage = "Deine Bewertung hilft, das Spiel zu verbessern.",
        .textDataErrorTitle = "Fehler in den Spieldaten!",
        .textDataErrorMessage =
            "Wegen eines Fehlers in den Spieldaten wird der gesamte Spielstand zurückgesetzt!",
        .textNewVersionTitle = "Neue Version erschienen",
        .textNewVersionMessage =
            "Bitte aktualisiere auf die neueste Version. (Es kann etwas dauern, bis sie im Store erscheint)",
        .textExitGame = "Spiel beenden?",
        .textCheckInternet = "Bitte prüfe deine Internetverbindung und versuche es erneut.",
        .textSaveUnreadableTitle = "Spielstand nicht lesbar",
        .textSaveUnreadableMessage =
            "Dein Spielstand bleibt, wie er ist. Du kannst weiterspielen, aber dein Fortschritt wird erst "
            "gespeichert, wenn das Spiel seine Speicherdatei lesen kann.",
        .textSaveFailedTitle = "Fortschritt nicht gespeichert",
        .textSaveFailedMessage =
            "Dein Fortschritt konnte nicht gespeichert werden. Das Spiel versucht es bei jedem Speichern "
            "erneut; etwas freier Speicherplatz kann helfen.",
    };
}

kLanguageTextData getFrench() {
    return {
        .textYes = "Oui",
        .textNo = "Non",
        .textOK = "OK",
        .textCancel = "Annuler",
        .textRestore = "Restaurer",
        .textRateThis = "Noter",
        .textNoThanks = "Non merci",
        .textUpdate = "Mettre à jour",
        .textRestoreTitle = "Restaurer la progression",
        .textRestoreMessage = "Voulez-vous restaurer votre progression depuis le service de jeu en ligne ?",
        .textUnlockTitle = "Pour débloquer",
        .textMissingIvory =
            "Il vous manque %i d’ivoire pour débloquer cette arme. Gagnez-en au camp d’entraînement.",
        .textRateTitle = "Notez ce jeu !",
        .textRateMessage = "Votre note nous aidera à améliorer le jeu.",
        .textDataErrorTitle = "Erreur dans les données du jeu !",
        .textDataErrorMessage =
            "Toute la progression est réinitialisée à cause d’un problème dans les données du jeu !",
        .textNewVersionTitle = "Nouvelle version disponible",
        .textNewVersionMessage =
            "Veuillez installer la dernière version. (Elle peut mettre du temps à apparaître dans la "
            "boutique)",
        .textExitGame = "Quitter le jeu ?",
        .textCheckInternet = "Vérifiez votre connexion à Internet, puis réessayez.",
        .textSaveUnreadableTitle = "Impossible de lire la sauvegarde",
        .textSaveUnreadableMessage =
            "Votre sauvegarde est conservée telle quelle. Vous pouvez continuer à jouer, mais la progression "
            "ne sera pas enregistrée tant que le jeu ne pourra pas lire son fichier de sauvegarde.",
        .textSaveFailedTitle = "Progression non enregistrée",
        .textSaveFailedMessage =
            "Votre progression n'a pas pu être enregistrée. Le jeu réessaiera à chaque sauvegarde ; libérer "
            "un peu d'espace de stockage peut aider.",
    };
}

kLanguageTextData getItalian() {
    return {
        .textYes = "Sì",
        .textNo = "No",
        .textOK = "OK",
        .textCancel = "Annulla",
        .textRestore = "Ripristina",
        .textRateThis = "Valuta",
        .textNoThanks = "No, grazie",
        .textUpdate = "Aggiorna",
        .textRestoreTitle = "Ripristina i progressi",
        .textRestoreMessage = "Vuoi ripristinare i tuoi progressi da %s?",
        .textUnlockTitle = "Per sbloccare",
        .textMissingIvory =
            "Ti mancano %i pezzi d’avorio per sbloccare quest’arma. Ottienine altri al campo di "
            "addestramento.",
        .textRateTitle = "Valuta questo gioco!",
        .textRateMessage = "La tua valutazione aiuterà a migliorare il gioco.",
        .textDataErrorTitle = "Errore nei dati di gioco!",
        .textDataErrorMessage =
            "Tutti i progressi vengono azzerati a causa di un problema nei dati di gioco!",
        .textNewVersionTitle = "Nuova versione disponibile",
        .textNewVersionMessage =
            "Aggiorna all’ultima versione. (Potrebbe volerci un po’ prima che compaia nello store)",
        .textExitGame = "Uscire dal gioco?",
        .textCheckInternet = "Controlla la connessione a Internet e riprova.",
        .textSaveUnreadableTitle = "Impossibile leggere il salvataggio",
        .textSaveUnreadableMessage =
            "Il tuo salvataggio resta com'è. Puoi continuare a giocare, ma i progressi non verranno salvati "
            "finché il gioco non potrà leggere il suo file di salvataggio.",
        .textSaveFailedTitle = "Progressi non salvati",
        .textSaveFailedMessage =
            "Non è stato possibile salvare i tuoi progressi. Il gioco riproverà a ogni salvataggio; liberare "
            "un po' di spazio può aiutare.",
    };
}

kLanguageTextData getArabic() {
    return {
        .textYes = "نعم",
        .textNo = "لا",
        .textOK = "حسنًا",
        .textCancel = "إلغاء",
        .textRestore = "استعادة",
        .textRateThis = "قيّم اللعبة",
        .textNoThanks = "لا، شكرًا",
        .textUpdate = "تحديث",
        .textRestoreTitle = "استعادة التقدم في اللعبة",
        .textRestoreMessage = "هل تريد استعادة تقدمك في اللعبة من %s؟",
        .textUnlockTitle = "لفتح السلاح",
        .textMissingIvory = "ينقصك %i من العاج لفتح هذا السلاح. اجمع المزيد من العاج في معسكر التدريب.",
        .textRateTitle = "يرجى تقييم هذه اللعبة!",
        .textRateMessage = "سيساعد تقييمك في تحسين اللعبة.",
        .textDataErrorTitle = "خطأ في بيانات اللعبة!",
        .textDataErrorMessage = "ستتم إعادة ضبط جميع السجلات بسبب مشكلة في بيانات اللعبة!",
        .textNewVersionTitle = "يتوفر إصدار جديد",
        .textNewVersionMessage = "يرجى التحديث إلى أحدث إصدار. (قد يستغرق ظهوره في المتجر بعض الوقت)",
        .textExitGame = "هل تريد الخروج من اللعبة؟",
        .textCheckInternet = "يرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.",
        .textSaveUnreadableTitle = "تعذّرت قراءة اللعبة المحفوظة",
        .textSaveUnreadableMessage =
            "تُركت لعبتك المحفوظة كما هي. يمكنك متابعة اللعب، لكن لن يُحفظ تقدّمك حتى تتمكّن اللعبة من قراءة ملف "
            "الحفظ.",
        .textSaveFailedTitle = "لم يُحفظ التقدّم",
        .textSaveFailedMessage =
            "تعذّر حفظ تقدّمك. ستحاول اللعبة مجددًا عند كل حفظ، وقد يساعد تحرير بعض مساحة التخزين.",
    };
}

kLanguageTextData getTurkish() {
    return {
        .textYes = "Evet",
        .textNo = "Hayır",
        .textOK = "Tamam",
        .textCancel = "İptal",
        .textRestore = "Geri yükle",
        .textRateThis = "Puan ver",
        .textNoThanks = "Hayır, teşekkürler",
        .textUpdate = "Güncelle",
        .textRestoreTitle = "Oyun ilerlemesini geri yükle",
        .textRestoreMessage = "Oyun ilerlemeni %s üzerinden geri yüklemek ister misin?",
        .textUnlockTitle = "Kilidi açmak için",
        .textMissingIvory =
            "Bu silahın kilidini açmak için %i fildişi daha gerekiyor. Eğitim Kampı’nda daha fazla fildişi "
            "kazan.",
        .textRateTitle = "Lütfen bu oyuna puan ver!",
        .textRateMessage = "Vereceğin puan oyunun gelişmesine yardımcı olur.",
        .textDataErrorTitle = "Oyun verisi hatası!",
        .textDataErrorMessage = "Oyun verilerindeki bir sorun nedeniyle tüm kayıtlar sıfırlanıyor!",
        .textNewVersionTitle = "Yeni sürüm yayımlandı",
        .textNewVersionMessage = "Lütfen en son sürüme güncelle. (Mağazada görünmesi biraz zaman alabilir)",
        .textExitGame = "Oyundan çıkılsın mı?",
        .textCheckInternet = "Lütfen internet bağlantını kontrol edip tekrar dene.",
        .textSaveUnreadableTitle = "Kayıtlı oyun okunamıyor",
        .textSaveUnreadableMessage =
            "Kayıtlı oyunun olduğu gibi bırakıldı. Oynamaya devam edebilirsin, ancak oyun kayıt dosyasını "
            "okuyabilene kadar ilerlemen kaydedilmez.",
        .textSaveFailedTitle = "İlerleme kaydedilmedi",
        .textSaveFailedMessage =
            "İlerlemen kaydedilemedi. Oyun her kayıtta yeniden deneyecek; biraz depolama alanı boşaltmak işe "
            "yarayabilir.",
    };
}

struct Language {
    std::string_view code;
    kLanguageTextData (*getTexts)();
};

constexpr Language kLanguages[] = {
    {"en", getEnglish},
    {"ko", getKorean},
    {"ja", getJapanese},
    {"zh-SC", getSimplifiedChinese},
    {"zh-TC", getTraditionalChinese},
    {"id", getIndonesian},
    {"ru", getRussian},
    {"es", getSpanish},
    {"pt-BR", getBrazilianPortuguese},
    {"de", getGerman},
    {"fr", getFrench},
    {"it", getItalian},
    {"ar", getArabic},
    {"tr", getTurkish},
};

}  // namespace

std::optional<kLanguageTextData> findLanguageTexts(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (language.code == code) return language.getTexts();
    }
    return std::nullopt;
}
